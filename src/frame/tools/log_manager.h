/*
 * Takes log settings from the scene through `Bind` and copies them into `DebugUtils` in `OnAwake`.
 * The copy is made there alone, so a field changed later does not reach the log's state.
 */
#pragma once

#include "frame/singletons.h"

namespace Tools::Managers {

/// Hands a scene's choice of log switches and colours to `DebugUtils`.
class LogManager : public Helpers::Singleton<LogManager> {
public:
    void Bind(Binder& settings) override {
        // This override replaces the base's `Bind`, so the base has to be called for its own
        // settings.
        Singleton::Bind(settings);
        settings.Value("_isLogEnabled", _isLogEnabled);
        settings.Value("_isWarningEnabled", _isWarningEnabled);
        settings.Value("_isErrorEnabled", _isErrorEnabled);
        settings.Value("_logColor", _logColor);
        settings.Value("_warningColor", _warningColor);
        settings.Value("_errorColor", _errorColor);
    }

private:
    void OnAwake() override {
        Helpers::DebugUtils::UpdateLogStatus(_isLogEnabled);
        Helpers::DebugUtils::UpdateWarningStatus(_isWarningEnabled);
        Helpers::DebugUtils::UpdateErrorStatus(_isErrorEnabled);
        Helpers::DebugUtils::UpdateLogColor(_logColor);
        Helpers::DebugUtils::UpdateWarningColor(_warningColor);
        Helpers::DebugUtils::UpdateErrorColor(_errorColor);
    }

    // These defaults equal the starting values in `DebugUtils`, so a scene that sets none asks for
    // the initial state.
    bool _isLogEnabled = true;
    bool _isWarningEnabled = true;
    bool _isErrorEnabled = true;
    Engine::Color _logColor = Engine::kWhite;
    Engine::Color _warningColor = Helpers::DebugUtils::kYellow;
    Engine::Color _errorColor = Helpers::DebugUtils::kRed;
};

}  // namespace Tools::Managers
