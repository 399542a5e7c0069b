/*
 * Routes messages to the engine log or to analytics. In `Logger` the shared `Level` decides,
 * except where a caller passes its own level; `Log` heeds only its own switch.
 */
#include "telemetry/logger.h"

#include "engine/core/log.h"
#include "telemetry/firebase_manager.h"

namespace Vorlan {
namespace {

bool Has(LogLevel flags, LogLevel flag) {
    // Adding a flag that is already there changes nothing: 6 | 4 is 6, but 4 | 2 is 6, not 4.
    return (flags | flag) == flags;
}

}  // namespace

void Logger::LogEvent(std::string_view message) {
    LogFormat("Event: {0}", message);
    LogEvent(message, Level);
}

void Logger::LogEvent(std::string_view message, LogLevel level) {
    if (Has(level, LogLevel::Firebase)) FirebaseManager::GetInstance().LogAnalyticsEvent(message);
}

void Logger::Log(std::string_view message) {
    if (Has(Level, LogLevel::Debug)) Engine::LogInfo(message);
}

void Logger::LogWarning(std::string_view message) {
    if (Has(Level, LogLevel::Debug)) Engine::LogWarning(message);
}

void Logger::LogError(std::string_view message) {
    if (Has(Level, LogLevel::Debug)) Engine::LogError(message);
}

void Log::L(std::string_view message) {
    if (LOGGING_ENABLED) Engine::LogInfo(message);
}

void Log::E(std::string_view message) {
    if (LOGGING_ENABLED) Engine::LogError(message);
}

}  // namespace Vorlan
