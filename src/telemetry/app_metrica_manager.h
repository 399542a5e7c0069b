#pragma once

#include "platform/parameters.h"
#include "telemetry/on_demand.h"

namespace Vorlan {

/// Starts the second analytics service, which hears of the race's levels and of errors.
class AppMetricaManager : public ServiceWrapper<AppMetricaManager> {
public:
    static inline bool Initialized = false;

    /// Does nothing unless the remote switch is on.
    void Init();
    /// Answers false, and reports nothing, until the service has confirmed its activation.
    bool LogEvent(std::string_view eve, const Platform::Parameters& parameters = {}) const;
    void LogEvent_LevelStart(int levelNo, int levelCount) const;
    void LogEvent_LevelFinish(int levelNo, int levelCount, bool result) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    bool ExceptionsReporting = true;
    unsigned SessionTimeoutSec = 300;
    bool LocationTracking = false;
    bool Logs = false;
    bool HandleFirstActivationAsUpdate = false;
    bool StatisticsSending = true;

private:
    void OnActivated();

    bool initializing = false;
    bool actualPauseStatus = false;
};

}  // namespace Vorlan
