/*
 * Passes log messages to the installed sink or, without one, prints warnings and errors and drops
 * the rest. One mutex covers both writing and changing the sink.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <mutex>

namespace Engine {
namespace {

std::mutex logMutex;
LogSink logSink;

void Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        // The lock is held during this call, so a sink must not log or call SetLogSink itself.
        logSink(level, message);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    }
}

}  // namespace

void LogInfo(std::string_view message) {
    Write(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void SetLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

}  // namespace Engine
