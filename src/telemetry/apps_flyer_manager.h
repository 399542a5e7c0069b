#pragma once

#include "telemetry/on_demand.h"

namespace Vorlan {

/// Starts the second attribution service.
class AppsFlyerManager : public ServiceWrapper<AppsFlyerManager> {
public:
    static inline bool Initialized = false;

    /// Does nothing unless the remote switch is on.
    void Init();
};

}  // namespace Vorlan
