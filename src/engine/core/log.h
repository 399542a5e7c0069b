#pragma once

#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// Safe to call from any thread. A warning is the world's fault, such as a damaged file; an error is ours.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log elsewhere. An empty sink restores the default: warnings and errors on standard error.
void SetLogSink(LogSink sink);

}  // namespace Engine
