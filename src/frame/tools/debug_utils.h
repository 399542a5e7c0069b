#pragma once

#include <string_view>

#include "engine/math/color.h"

/// The tools' own log. It is silent in this game, whatever its switches say.
namespace Tools::Helpers::DebugUtils {

inline constexpr Engine::Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Engine::Color kRed{1, 0, 0, 1};

struct Options {
    bool isLogEnabled = true;
    bool isWarningEnabled = true;
    bool isErrorEnabled = true;
    Engine::Color logColor = Engine::kWhite;
    Engine::Color warningColor = kYellow;
    Engine::Color errorColor = kRed;
};

inline Options options;

inline void Log(std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}

inline void UpdateLogStatus(bool enabled) {
    options.isLogEnabled = enabled;
}
inline void UpdateWarningStatus(bool enabled) {
    options.isWarningEnabled = enabled;
}
inline void UpdateErrorStatus(bool enabled) {
    options.isErrorEnabled = enabled;
}
inline void UpdateLogColor(Engine::Color color) {
    options.logColor = color;
}
inline void UpdateWarningColor(Engine::Color color) {
    options.warningColor = color;
}
inline void UpdateErrorColor(Engine::Color color) {
    options.errorColor = color;
}

}  // namespace Tools::Helpers::DebugUtils
