#pragma once

#include "platform/parameters.h"
#include "telemetry/on_demand.h"

namespace Vorlan {

/// Starts the app-events service, so that it counts the launch.
class FacebookManager : public ServiceWrapper<FacebookManager> {
public:
    void Init();

    // The game sends none of these. They do nothing until the service has initialised.
    static void logEvent(std::string_view eventName, float eventValue, const Platform::Parameters& parameters);
    static void LogStartLevelEvent(int level);
    static void LogFailedLevelEvent(int level);
    static void LogCompleteLevelEvent(int level);
    static void LogCompleteBonusLevelEvent(int level);
    static void ProductPurchaseEvent(const std::string& productID);
    static void InterstitialAdShownEvent();
    static void RewardedAdCompleteEvent();
};

}  // namespace Vorlan
