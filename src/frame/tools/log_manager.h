#pragma once

#include "frame/singletons.h"

namespace Tools::Managers {

/// Hands a scene's choice of log switches and colours to `DebugUtils`.
class LogManager : public Helpers::Singleton<LogManager> {
public:
    void Bind(Binder& settings) override {
        Singleton::Bind(settings);
        settings.Value("_isLogEnabled", options.isLogEnabled);
        settings.Value("_isWarningEnabled", options.isWarningEnabled);
        settings.Value("_isErrorEnabled", options.isErrorEnabled);
        settings.Value("_logColor", options.logColor);
        settings.Value("_warningColor", options.warningColor);
        settings.Value("_errorColor", options.errorColor);
    }

private:
    void OnAwake() override { Helpers::DebugUtils::options = options; }

    Helpers::DebugUtils::Options options;
};

}  // namespace Tools::Managers
