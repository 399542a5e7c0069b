#pragma once

#include <fmt/core.h>

#include <string_view>

namespace Vorlan {

/// Flags: where `Logger` sends what it is given.
enum class LogLevel : unsigned { Off = 1, Debug = 2, Firebase = 4 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// The services' log. As shipped, its events go to analytics and nothing is printed.
namespace Logger {

inline LogLevel Level = LogLevel::Firebase;

void LogEvent(std::string_view message);
/// To analytics if `level` says so, whatever `Level` is.
void LogEvent(std::string_view message, LogLevel level);
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
inline void LogPurchaseEvent(std::string_view /*message*/) {}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Logger

/// A debug print with one switch.
namespace Log {

inline bool LOGGING_ENABLED = false;

void L(std::string_view message);
void E(std::string_view message);

template <class... Args>
void F(fmt::format_string<Args...> format, Args&&... args) {
    L(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Vorlan
