#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/remote_keys.h"
#include "platform/parameters.h"

/// Typed reads of the remote configuration. Every getter asks the service afresh, and answers the key's default while
/// the service has not started or when the remote text makes no sense.
namespace TagManager {

/// The service's text for a key. The analytics manager sets this once the service has initialised.
inline std::function<std::string(std::string_view key)> remoteText;
/// The name of the current level's template. The application sets this.
inline std::function<std::string()> currentLevelName;

inline bool IsInitiated() {
    return static_cast<bool>(remoteText);
}
/// Whether there is no analytics manager; it is made on first use, so there always is one.
inline bool IsNull() {
    return false;
}
inline bool Unsafe() {
    return IsNull() || !IsInitiated();
}

/// Every key with its default, for registering with the service.
Platform::Parameters Defaults();

int Int(const IntKey& key);
/// Only 1 is on.
bool Flag(const IntKey& key);
std::string String(const TextKey& key);
std::vector<int> IntList(const TextKey& key);

// The race and the hub.
std::vector<std::string> GetLevelPrefabList();
/// The vehicle set of the stored current level; 0 without the service.
int GetLevelVehicleId();
/// Whether the current level has a bot; never without the service.
bool GetBotActiveStatus();
inline int EventButtonEnabled() {
    return Int(KEY_EVENT_BUTTON_ENABLED);
}
inline int GetPopUpTextShowConfig() {
    return Int(KEY_INT_POPUP_TEXT);
}
inline int GetIntAssembleType() {
    return Int(KEY_INT_ASSEMBLETYPE);
}
inline int GetIntCamType() {
    return Int(KEY_INT_CAMTYPE);
}
inline int GetStartUnlockPopUpLevelToStart() {
    return Int(KEY_START_UNLOCK_POPUP);
}
inline int GetLevelEndOfferModifier() {
    return Int(KEY_LEVEL_END_OFFER);
}
inline bool IsSpinAdRewardEnabled() {
    return Flag(KEY_SPIN_AD_REWARD_ENABLED);
}
inline int GetCollectKeyStartLevel() {
    return Int(KEY_COLLECT_KEY_START_LEVEL);
}
inline int GetBonusLevelModifier() {
    return Int(KEY_BONUS_LEVEL_MODIFIER);
}
inline int GetMiniGameModifier() {
    return Int(KEY_MINI_GAME_MODIFIER);
}

// Adverts. The two lists keep their getter's last answer.
inline std::vector<int> adOrderList;
inline std::vector<std::string> interDisabledDevicesStrArray;
std::vector<int> GetAdSequence();
std::vector<std::string> GetInterDisabledDevices();
/// Never inside the editor.
bool IsBannerActivated();
inline int GetIntAdShowConfig() {
    return Int(KEY_INT_SHOW_LEVEL);
}
inline std::string GetEligibleOSVersionForIntAd() {
    return String(KEY_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD);
}
inline int GetCrossPromoMiniRectPosition() {
    return Int(KEY_CROSSPROMOMINIRECT_POSITION);
}
inline int GetAppleStoreOpenType() {
    return Int(KEY_APPLE_STORE_OPEN_TYPE);
}

// Telemetry and attribution.
inline int GetPlayerProgressMaxSessionId() {
    return Int(KEY_PLAYER_PROGRESSION_MAX_SESSION_ID);
}
inline bool IsTenjinEnabled() {
    return Flag(KEY_ENABLE_TENJIN);
}
inline bool IsAppsFlyerEnabled() {
    return Flag(KEY_ENABLE_APPSFLYER);
}
inline bool IsAppmetricaEnabled() {
    return Flag(KEY_ENABLE_APPMETRICA);
}
inline int GetInitialCVThresholdForImpression() {
    return Int(KEY_INITIAL_CV_IMPRESSION);
}
inline int GetCVStepForImpression() {
    return Int(KEY_CV_STEP_IMPRESSION);
}
inline int GetInitialCVThresholdForPurchase() {
    return Int(KEY_INITIAL_CV_PURCHASE);
}
inline int GetCVStepForPurchase() {
    return Int(KEY_CV_STEP_PURCHASE);
}
/// In hours.
inline int GetConversionValueLifetime() {
    return Int(KEY_CONVERSION_VALUE_LIFETIME_HOUR);
}

// Consent and notifications.
inline std::string GetIDFAPromptMessage() {
    return String(KEY_IDFA_MESSSAGE);
}
inline std::vector<int> GetIDFAPromptShowLevels() {
    return IntList(KEY_IDFA_LEVELS);
}
inline int GetIDFAPromptType() {
    return Int(KEY_IDFA_POPUP_TYPE);
}
inline bool LocalNotificationEnabled() {
    return Flag(KEY_LOCAL_NOTIFICATION_ENABLED);
}
inline std::string LocalNotificationOrdinalDays() {
    return String(KEY_LOCAL_NOTIFICATION_ORDINAL_DAYS);
}
inline int GetLocalNotificationMessageSet() {
    return Int(KEY_LOCAL_NOTIFICATION_MSG_SET);
}

}  // namespace TagManager
