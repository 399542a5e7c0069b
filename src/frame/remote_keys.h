#pragma once

#include <string_view>

namespace TagManager {

/// A value that can be changed from afar: its name at the service, and what holds until the service says otherwise.
template <class T>
struct RemoteKey {
    std::string_view name;
    T fallback;
};

using IntKey = RemoteKey<int>;
using TextKey = RemoteKey<std::string_view>;

inline constexpr IntKey KEY_ENABLE_TENJIN{"EnableTenjin", 1};
inline constexpr IntKey KEY_INITIAL_CV_IMPRESSION{"InitialCVThresholdForImpression", 20};
inline constexpr IntKey KEY_CV_STEP_IMPRESSION{"CVStepForImpression", 5};
inline constexpr IntKey KEY_INITIAL_CV_PURCHASE{"InitialCVThresholdForPurchase", 25};
inline constexpr IntKey KEY_CV_STEP_PURCHASE{"CVStepForPurchase", 5};
inline constexpr IntKey KEY_CONVERSION_VALUE_LIFETIME_HOUR{"ConversionValueLifetimeInHour", 24};
inline constexpr TextKey KEY_IDFA_MESSSAGE{
    "IDFAMsg",
    "Because of privacy regulations we need to ask your permission for using your data to serve personalised ads. If "
    "you don't allow tracking, we won't be able to serve more relevant ads to you."};
inline constexpr TextKey KEY_IDFA_LEVELS{"IDFAPromptlevels", "0,2,7"};
inline constexpr IntKey KEY_IDFA_POPUP_TYPE{"IDFAPopupType", 0};
inline constexpr TextKey KEY_AD_SEQUENCE{"adSearchOrder2", "701"};
inline constexpr IntKey KEY_BANNER_ENABLED{"BannerStatus", 0};
inline constexpr IntKey KEY_CROSSPROMOMINIRECT_POSITION{"CrossPromoMiniRectPosition", 1};
inline constexpr IntKey KEY_APPLE_STORE_OPEN_TYPE{"AppleStorePopupType", 2};
inline constexpr IntKey KEY_PLAYER_PROGRESSION_MAX_SESSION_ID{"playerProgressMaxSessionId", 5};
inline constexpr TextKey KEY_LEVEL_PREFAB_ID{
    "LevelPrefabIdList",
    "101,102,106,103,104,125,105,107,126,127,108,109,110,111,112,113,114,115,117,118,119,120,"
    "121,122,123,124,125,128,129,130,131,132,133,134,135,136,137,138,139,140,141,142,143"};
inline constexpr TextKey KEY_LEVEL_VEHICLE_ID{"LevelVehicleIdList",
                                              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"};
inline constexpr TextKey KEY_BOT_LEVEL_ID{"LevelBotList", "102"};
inline constexpr IntKey KEY_LOCAL_NOTIFICATION_ENABLED{"LocalNotificationEnabled", 1};
inline constexpr IntKey KEY_EVENT_BUTTON_ENABLED{"EventButton", 2};
inline constexpr TextKey KEY_LOCAL_NOTIFICATION_ORDINAL_DAYS{"NotificationDays", "1,2,5,7"};
inline constexpr IntKey KEY_INT_POPUP_TEXT{"PopUpText", 0};
inline constexpr IntKey KEY_LOCAL_NOTIFICATION_MSG_SET{"NotificationMsgSet", 1};
inline constexpr IntKey KEY_INT_SHOW_LEVEL{"IntShowlvl", 3};
inline constexpr IntKey KEY_INT_ASSEMBLETYPE{"assembleType", 2};
inline constexpr IntKey KEY_INT_CAMTYPE{"camType", 2};
inline constexpr TextKey KEY_INTER_DISABLED_DEVICES{"IntDisabledModels", ""};
inline constexpr TextKey KEY_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD{"MinOSvForIntAd", "13.0"};
inline constexpr IntKey KEY_START_UNLOCK_POPUP{"StartUnlockPopUp", 2};
inline constexpr IntKey KEY_LEVEL_END_OFFER{"LevelEndOfferModifier", 3};
inline constexpr IntKey KEY_SPIN_AD_REWARD_ENABLED{"SpinAdRewardEnabled", 1};
inline constexpr IntKey KEY_COLLECT_KEY_START_LEVEL{"CollectKeyStartLevel", 2};
inline constexpr IntKey KEY_BONUS_LEVEL_MODIFIER{"BonusLevelModifier", 5};
inline constexpr IntKey KEY_ENABLE_APPSFLYER{"EnableAppsFlyer", 0};
inline constexpr IntKey KEY_ENABLE_APPMETRICA{"EnableAppmetrica", 0};
inline constexpr IntKey KEY_MINI_GAME_MODIFIER{"MiniGameModifier", 0};

}  // namespace TagManager
