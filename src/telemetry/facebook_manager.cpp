/*
 * Initialises the app-events service, or activates it if it is already running, and forwards named
 * events to it. Each send checks first that the service is initialised, so earlier events are lost
 * rather than kept.
 */
#include "telemetry/facebook_manager.h"

#include "platform/app_events.h"
#include "telemetry/logger.h"

namespace Vorlan {
namespace {

namespace AppEvents = Platform::AppEvents;

// The callback carries no result, so the service is asked whether it really started.
void OnInitComplete() {
    if (AppEvents::IsInitialized()) {
        AppEvents::ActivateApp();
    } else {
        Log::E("Failed to Initialize the Facebook SDK");
    }
}

// The value comes last and is empty by default, so that only logEvent has to pass one.
void Send(std::string_view name, const Platform::Parameters& parameters = {}, std::optional<float> value = {}) {
    if (AppEvents::IsInitialized()) AppEvents::LogEvent(name, value, parameters);
}

}  // namespace

void FacebookManager::Init() {
    if (AppEvents::IsInitialized()) {
        AppEvents::ActivateApp();
    } else {
        // While the service hides the game, time stands still. Afterwards the scale becomes 1,
        // whatever it was before.
        AppEvents::Initialize(Guard(this, OnInitComplete), [](bool hidden) { Time::SetScale(hidden ? 0 : 1); });
    }
}

void FacebookManager::logEvent(std::string_view eventName, float eventValue, const Platform::Parameters& parameters) {
    Send(eventName, parameters, eventValue);
}

void FacebookManager::LogStartLevelEvent(int level) {
    Send("LevelStart", {{"Level", level}});
}

void FacebookManager::LogFailedLevelEvent(int level) {
    Send("LevelFailed", {{"Level", level}});
}

void FacebookManager::LogCompleteLevelEvent(int level) {
    Send("LevelComplete", {{"Level", level}});
}

void FacebookManager::LogCompleteBonusLevelEvent(int level) {
    Send("BonusLevelComplete", {{"Level", level}});
}

void FacebookManager::ProductPurchaseEvent(const std::string& productID) {
    // The amount is always 1; only the parameter tells which product was bought.
    if (AppEvents::IsInitialized()) AppEvents::LogPurchase(1, {{"ProductID", productID}});
}

void FacebookManager::InterstitialAdShownEvent() {
    Send("Interstitial_Shown");
}

void FacebookManager::RewardedAdCompleteEvent() {
    Send("RewardedVideo_Complete");
}

}  // namespace Vorlan
