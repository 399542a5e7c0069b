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

inline constexpr int VALUE_ENABLE_TENJIN = 1;
inline constexpr IntKey KEY_ENABLE_TENJIN{"EnableTenjin", VALUE_ENABLE_TENJIN};
inline constexpr int VALUE_INITIAL_CV_IMPRESSION = 20;
inline constexpr IntKey KEY_INITIAL_CV_IMPRESSION{"InitialCVThresholdForImpression", VALUE_INITIAL_CV_IMPRESSION};
inline constexpr int VALUE_CV_STEP_IMPRESSION = 5;
inline constexpr IntKey KEY_CV_STEP_IMPRESSION{"CVStepForImpression", VALUE_CV_STEP_IMPRESSION};
inline constexpr int VALUE_INITIAL_CV_PURCHASE = 25;
inline constexpr IntKey KEY_INITIAL_CV_PURCHASE{"InitialCVThresholdForPurchase", VALUE_INITIAL_CV_PURCHASE};
inline constexpr int VALUE_CV_STEP_PURCHASE = 5;
inline constexpr IntKey KEY_CV_STEP_PURCHASE{"CVStepForPurchase", VALUE_CV_STEP_PURCHASE};
inline constexpr int VALUE_CONVERSION_VALUE_LIFETIME_HOUR = 24;
inline constexpr IntKey KEY_CONVERSION_VALUE_LIFETIME_HOUR{"ConversionValueLifetimeInHour",
                                                           VALUE_CONVERSION_VALUE_LIFETIME_HOUR};
inline constexpr std::string_view VALUE_IDFA_MESSSAGE =
    "Because of privacy regulations we need to ask your permission for using your data to serve personalised ads. If "
    "you don't allow tracking, we won't be able to serve more relevant ads to you.";
inline constexpr TextKey KEY_IDFA_MESSSAGE{"IDFAMsg", VALUE_IDFA_MESSSAGE};
inline constexpr std::string_view VALUE_IDFA_LEVELS = "0,2,7";
inline constexpr TextKey KEY_IDFA_LEVELS{"IDFAPromptlevels", VALUE_IDFA_LEVELS};
inline constexpr int VALUE_IDFA_POPUP_TYPE = 0;
inline constexpr IntKey KEY_IDFA_POPUP_TYPE{"IDFAPopupType", VALUE_IDFA_POPUP_TYPE};
inline constexpr std::string_view VALUE_AD_SEQUENCE = "701";
inline constexpr TextKey KEY_AD_SEQUENCE{"adSearchOrder2", VALUE_AD_SEQUENCE};
inline constexpr int VALUE_BANNER_ENABLED = 0;
inline constexpr IntKey KEY_BANNER_ENABLED{"BannerStatus", VALUE_BANNER_ENABLED};
inline constexpr int VALUE_CROSSPROMOMINIRECT_POSITION = 1;
inline constexpr IntKey KEY_CROSSPROMOMINIRECT_POSITION{"CrossPromoMiniRectPosition",
                                                        VALUE_CROSSPROMOMINIRECT_POSITION};
inline constexpr int VALUE_APPLE_STORE_OPEN_TYPE = 2;
inline constexpr IntKey KEY_APPLE_STORE_OPEN_TYPE{"AppleStorePopupType", VALUE_APPLE_STORE_OPEN_TYPE};
inline constexpr int VALUE_PLAYER_PROGRESSION_MAX_SESSION_ID = 5;
inline constexpr IntKey KEY_PLAYER_PROGRESSION_MAX_SESSION_ID{"playerProgressMaxSessionId",
                                                              VALUE_PLAYER_PROGRESSION_MAX_SESSION_ID};
inline constexpr std::string_view VALUE_LEVEL_PREFAB_ID =
    "101,102,106,103,104,125,105,107,126,127,108,109,110,111,112,113,114,115,117,118,119,120,"
    "121,122,123,124,125,128,129,130,131,132,133,134,135,136,137,138,139,140,141,142,143";
inline constexpr TextKey KEY_LEVEL_PREFAB_ID{"LevelPrefabIdList", VALUE_LEVEL_PREFAB_ID};
inline constexpr std::string_view VALUE_LEVEL_VEHICLE_ID =
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
inline constexpr TextKey KEY_LEVEL_VEHICLE_ID{"LevelVehicleIdList", VALUE_LEVEL_VEHICLE_ID};
inline constexpr std::string_view VALUE_BOT_LEVEL_ID = "102";
inline constexpr TextKey KEY_BOT_LEVEL_ID{"LevelBotList", VALUE_BOT_LEVEL_ID};
inline constexpr int VALUE_LOCAL_NOTIFICATION_ENABLED = 1;
inline constexpr IntKey KEY_LOCAL_NOTIFICATION_ENABLED{"LocalNotificationEnabled", VALUE_LOCAL_NOTIFICATION_ENABLED};
inline constexpr int VALUE_EVENT_BUTTON_ENABLED = 2;
inline constexpr IntKey KEY_EVENT_BUTTON_ENABLED{"EventButton", VALUE_EVENT_BUTTON_ENABLED};
inline constexpr std::string_view VALUE_LOCAL_NOTIFICATION_ORDINAL_DAYS = "1,2,5,7";
inline constexpr TextKey KEY_LOCAL_NOTIFICATION_ORDINAL_DAYS{"NotificationDays", VALUE_LOCAL_NOTIFICATION_ORDINAL_DAYS};
inline constexpr int VALUE_INT_POPUP_TEXT = 0;
inline constexpr IntKey KEY_INT_POPUP_TEXT{"PopUpText", VALUE_INT_POPUP_TEXT};
inline constexpr int VALUE_LOCAL_NOTIFICATION_MSG_SET = 1;
inline constexpr IntKey KEY_LOCAL_NOTIFICATION_MSG_SET{"NotificationMsgSet", VALUE_LOCAL_NOTIFICATION_MSG_SET};
inline constexpr int VALUE_INT_SHOW_LEVEL = 3;
inline constexpr IntKey KEY_INT_SHOW_LEVEL{"IntShowlvl", VALUE_INT_SHOW_LEVEL};
inline constexpr int VALUE_INT_ASSEMBLETYPE = 2;
inline constexpr IntKey KEY_INT_ASSEMBLETYPE{"assembleType", VALUE_INT_ASSEMBLETYPE};
inline constexpr int VALUE_INT_CAMTYPE = 2;
inline constexpr IntKey KEY_INT_CAMTYPE{"camType", VALUE_INT_CAMTYPE};
inline constexpr std::string_view VALUE_INTER_DISABLED_DEVICES = "";
inline constexpr TextKey KEY_INTER_DISABLED_DEVICES{"IntDisabledModels", VALUE_INTER_DISABLED_DEVICES};
inline constexpr std::string_view VALUE_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD = "13.0";
inline constexpr TextKey KEY_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD{"MinOSvForIntAd",
                                                                VALUE_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD};
inline constexpr int VALUE_START_UNLOCK_POPUP = 2;
inline constexpr IntKey KEY_START_UNLOCK_POPUP{"StartUnlockPopUp", VALUE_START_UNLOCK_POPUP};
inline constexpr int VALUE_LEVEL_END_OFFER = 3;
inline constexpr IntKey KEY_LEVEL_END_OFFER{"LevelEndOfferModifier", VALUE_LEVEL_END_OFFER};
inline constexpr int VALUE_SPIN_AD_REWARD_ENABLED = 1;
inline constexpr IntKey KEY_SPIN_AD_REWARD_ENABLED{"SpinAdRewardEnabled", VALUE_SPIN_AD_REWARD_ENABLED};
inline constexpr int VALUE_COLLECT_KEY_StartLevel = 2;
inline constexpr IntKey KEY_COLLECT_KEY_START_LEVEL{"CollectKeyStartLevel", VALUE_COLLECT_KEY_StartLevel};
inline constexpr int VALUE_BONUS_LEVEL_MODIFIER = 5;
inline constexpr IntKey KEY_BONUS_LEVEL_MODIFIER{"BonusLevelModifier", VALUE_BONUS_LEVEL_MODIFIER};
inline constexpr int VALUE_ENABLE_APPSFLYER = 0;
inline constexpr IntKey KEY_ENABLE_APPSFLYER{"EnableAppsFlyer", VALUE_ENABLE_APPSFLYER};
inline constexpr int VALUE_ENABLE_APPMETRICA = 0;
inline constexpr IntKey KEY_ENABLE_APPMETRICA{"EnableAppmetrica", VALUE_ENABLE_APPMETRICA};
inline constexpr int VALUE_MINI_GAME_MODIFIER = 0;
inline constexpr IntKey KEY_MINI_GAME_MODIFIER{"MiniGameModifier", VALUE_MINI_GAME_MODIFIER};

}  // namespace TagManager
