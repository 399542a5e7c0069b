/*
 * Keeps one set of log switches and colours for the whole program, while the log calls themselves
 * do nothing. The update functions only store their value, and no log call reads it.
 */
#pragma once

#include <string_view>

#include "engine/math/color.h"

/// The tools' own log. It is silent in this game, whatever its switches say.
namespace Tools::Helpers::DebugUtils {

// Channels run from 0 to 1, alpha last.
inline constexpr Engine::Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Engine::Color kRed{1, 0, 0, 1};

inline bool _IsLogEnabled = true;
inline bool _IsWarningEnabled = true;
inline bool _IsErrorEnabled = true;
inline Engine::Color _LogColor = Engine::kWhite;
inline Engine::Color _WarningColor = kYellow;
inline Engine::Color _ErrorColor = kRed;

// The body is empty, but a caller's message is still built before the call, so a costly one still
// costs time.
inline void Log(std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}

inline void UpdateLogStatus(bool enabled) {
    _IsLogEnabled = enabled;
}
inline void UpdateWarningStatus(bool enabled) {
    _IsWarningEnabled = enabled;
}
inline void UpdateErrorStatus(bool enabled) {
    _IsErrorEnabled = enabled;
}
inline void UpdateLogColor(Engine::Color color) {
    _LogColor = color;
}
inline void UpdateWarningColor(Engine::Color color) {
    _WarningColor = color;
}
inline void UpdateErrorColor(Engine::Color color) {
    _ErrorColor = color;
}

}  // namespace Tools::Helpers::DebugUtils
