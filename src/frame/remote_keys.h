/*
 * Holds the remotely adjustable values and their defaults in one compile-time table, from which
 * the named constants at the end are drawn. Each KEY constant picks its row by number through a
 * compile-time reader, and the VALUE constant after it copies that row's default, so a default is
 * changed in the table alone. Two orders are at work: the row number serves the constants here,
 * while `registered` serves the handover to the service. Names and text defaults are views of
 * string literals, so they stay valid for the whole run.
 */
#pragma once

#include <array>
#include <string_view>
#include <variant>

namespace TagManager {

/// A value that can be changed from afar: its name at the service, and what holds until the service says otherwise.
template <class T>
struct RemoteKey {
    // The service's spelling, which the constant's own name need not resemble: KEY_BANNER_ENABLED
    // carries "BannerStatus".
    std::string_view name;
    T fallback;
};

using IntKey = RemoteKey<int>;
using TextKey = RemoteKey<std::string_view>;

/// One key of the remote table.
struct RemoteRow {
    std::string_view name;
    // The kind held here decides the reader: a bare number goes with IntRow and a quoted default
    // with TextRow, even one that looks like a number, such as "701".
    std::variant<int, std::string_view> fallback;
    int registered;  ///< Its place, from 1, among the defaults that are handed to the service.
};

/// Every remote key, each once. Their order here is the table's; the service is handed them in `registered` order.
// clang-format off
inline constexpr std::array kRemoteTable = std::to_array<RemoteRow>({
    {"EnableTenjin", 1, 1},
    {"InitialCVThresholdForImpression", 20, 2},
    {"CVStepForImpression", 5, 3},
    {"InitialCVThresholdForPurchase", 25, 4},
    {"CVStepForPurchase", 5, 5},
    {"ConversionValueLifetimeInHour", 24, 6},
    {"IDFAMsg", "Because of privacy regulations we need to ask your permission for using your data to serve "
     "personalised ads. If you don't allow tracking, we won't be able to serve more relevant ads "
     "to you.", 9},
    {"IDFAPromptlevels", "0,2,7", 7},
    {"IDFAPopupType", 0, 8},
    {"adSearchOrder2", "701", 10},
    {"BannerStatus", 0, 11},
    {"CrossPromoMiniRectPosition", 1, 12},
    {"AppleStorePopupType", 2, 13},
    {"playerProgressMaxSessionId", 5, 14},
    {"LevelPrefabIdList", "101,102,106,103,104,125,105,107,126,127,108,109,110,111,112,113,114,115,"
     "117,118,119,120,121,122,123,124,125,128,129,130,131,132,133,134,135,136,"
     "137,138,139,140,141,142,143", 15},
    {"LevelVehicleIdList", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
     "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 25},
    {"LevelBotList", "102", 27},
    {"LocalNotificationEnabled", 1, 16},
    {"EventButton", 2, 26},
    {"NotificationDays", "1,2,5,7", 17},
    {"PopUpText", 0, 24},
    {"NotificationMsgSet", 1, 18},
    {"IntShowlvl", 3, 19},
    {"assembleType", 2, 22},
    {"camType", 2, 23},
    {"IntDisabledModels", "", 20},
    {"MinOSvForIntAd", "13.0", 21},
    {"StartUnlockPopUp", 2, 28},
    {"LevelEndOfferModifier", 3, 29},
    {"SpinAdRewardEnabled", 1, 30},
    {"CollectKeyStartLevel", 2, 31},
    {"BonusLevelModifier", 5, 32},
    {"EnableAppsFlyer", 0, 33},
    {"EnableAppmetrica", 0, 34},
    {"MiniGameModifier", 0, 35},
});
// clang-format on

/// The key in that row of the table, counted from 1. A row whose default is of the other kind does not compile.
consteval IntKey IntRow(std::size_t row) {
    // Row 1 is element 0. Row 0 would wrap round to a huge index, which `at` rejects, so it fails
    // to compile just as row 36 does.
    return {kRemoteTable.at(row - 1).name, std::get<int>(kRemoteTable.at(row - 1).fallback)};
}
consteval TextKey TextRow(std::size_t row) {
    return {kRemoteTable.at(row - 1).name, std::get<std::string_view>(kRemoteTable.at(row - 1).fallback)};
}

// Checks that the `registered` numbers are exactly 1 to the row count, in whatever order. With as
// many rows as places, all in range and none repeated, no place can be left empty, so gaps need no
// test of their own. Names are not compared.
consteval bool EachPlaceOnce() {
    std::array<int, kRemoteTable.size()> seen{};
    for (const RemoteRow& row : kRemoteTable) {
        // Tested before the lookup below: with a place of 0 or 36, `at` would throw and the build
        // would stop there, without reaching the assertion's message.
        if (row.registered < 1 || row.registered > static_cast<int>(kRemoteTable.size())) return false;
        // The count before the increment is compared: the first row with a place reads 0 and
        // passes, a second one reads 1 and fails.
        if (seen.at(row.registered - 1)++ > 0) return false;
    }
    return true;
}
// A 36th row must take place 36, or take an earlier one and move the later places up. Removing a
// row means closing the gap that it leaves.
static_assert(EachPlaceOnce(), "each key has a place of its own among the registered defaults");

// The row numbers are written by hand. A row inserted in mid-table shifts the ones after it, and
// the build fails only where a constant then meets a default of the other kind, so the numbers
// below must be moved along with it. Adding a row at the end disturbs none of them.
inline constexpr IntKey KEY_ENABLE_TENJIN = IntRow(1);
inline constexpr int VALUE_ENABLE_TENJIN = KEY_ENABLE_TENJIN.fallback;
inline constexpr IntKey KEY_INITIAL_CV_IMPRESSION = IntRow(2);
inline constexpr int VALUE_INITIAL_CV_IMPRESSION = KEY_INITIAL_CV_IMPRESSION.fallback;
inline constexpr IntKey KEY_CV_STEP_IMPRESSION = IntRow(3);
inline constexpr int VALUE_CV_STEP_IMPRESSION = KEY_CV_STEP_IMPRESSION.fallback;
inline constexpr IntKey KEY_INITIAL_CV_PURCHASE = IntRow(4);
inline constexpr int VALUE_INITIAL_CV_PURCHASE = KEY_INITIAL_CV_PURCHASE.fallback;
inline constexpr IntKey KEY_CV_STEP_PURCHASE = IntRow(5);
inline constexpr int VALUE_CV_STEP_PURCHASE = KEY_CV_STEP_PURCHASE.fallback;
inline constexpr IntKey KEY_CONVERSION_VALUE_LIFETIME_HOUR = IntRow(6);
inline constexpr int VALUE_CONVERSION_VALUE_LIFETIME_HOUR = KEY_CONVERSION_VALUE_LIFETIME_HOUR.fallback;
// Row 7, though its place at the service is 9: the numbers given to the readers count table rows,
// not `registered`.
inline constexpr TextKey KEY_IDFA_MESSSAGE = TextRow(7);
inline constexpr std::string_view VALUE_IDFA_MESSSAGE = KEY_IDFA_MESSSAGE.fallback;
inline constexpr TextKey KEY_IDFA_LEVELS = TextRow(8);
inline constexpr std::string_view VALUE_IDFA_LEVELS = KEY_IDFA_LEVELS.fallback;
inline constexpr IntKey KEY_IDFA_POPUP_TYPE = IntRow(9);
inline constexpr int VALUE_IDFA_POPUP_TYPE = KEY_IDFA_POPUP_TYPE.fallback;
inline constexpr TextKey KEY_AD_SEQUENCE = TextRow(10);
inline constexpr std::string_view VALUE_AD_SEQUENCE = KEY_AD_SEQUENCE.fallback;
inline constexpr IntKey KEY_BANNER_ENABLED = IntRow(11);
inline constexpr int VALUE_BANNER_ENABLED = KEY_BANNER_ENABLED.fallback;
inline constexpr IntKey KEY_CROSSPROMOMINIRECT_POSITION = IntRow(12);
inline constexpr int VALUE_CROSSPROMOMINIRECT_POSITION = KEY_CROSSPROMOMINIRECT_POSITION.fallback;
inline constexpr IntKey KEY_APPLE_STORE_OPEN_TYPE = IntRow(13);
inline constexpr int VALUE_APPLE_STORE_OPEN_TYPE = KEY_APPLE_STORE_OPEN_TYPE.fallback;
inline constexpr IntKey KEY_PLAYER_PROGRESSION_MAX_SESSION_ID = IntRow(14);
inline constexpr int VALUE_PLAYER_PROGRESSION_MAX_SESSION_ID = KEY_PLAYER_PROGRESSION_MAX_SESSION_ID.fallback;
// One comma-separated text. Its pieces in the table are adjacent literals, which join with nothing
// between them, so each piece but the last ends in a comma; without it, 115 and 117 would become
// 115117. The numbers are not in ascending order and 125 stands twice, so an entry's position
// cannot be worked out from its number.
inline constexpr TextKey KEY_LEVEL_PREFAB_ID = TextRow(15);
inline constexpr std::string_view VALUE_LEVEL_PREFAB_ID = KEY_LEVEL_PREFAB_ID.fallback;
inline constexpr TextKey KEY_LEVEL_VEHICLE_ID = TextRow(16);
inline constexpr std::string_view VALUE_LEVEL_VEHICLE_ID = KEY_LEVEL_VEHICLE_ID.fallback;
inline constexpr TextKey KEY_BOT_LEVEL_ID = TextRow(17);
inline constexpr std::string_view VALUE_BOT_LEVEL_ID = KEY_BOT_LEVEL_ID.fallback;
inline constexpr IntKey KEY_LOCAL_NOTIFICATION_ENABLED = IntRow(18);
inline constexpr int VALUE_LOCAL_NOTIFICATION_ENABLED = KEY_LOCAL_NOTIFICATION_ENABLED.fallback;
// The default is 2, so this is no plain yes or no: a test for equality with 1 would miss it.
inline constexpr IntKey KEY_EVENT_BUTTON_ENABLED = IntRow(19);
inline constexpr int VALUE_EVENT_BUTTON_ENABLED = KEY_EVENT_BUTTON_ENABLED.fallback;
inline constexpr TextKey KEY_LOCAL_NOTIFICATION_ORDINAL_DAYS = TextRow(20);
inline constexpr std::string_view VALUE_LOCAL_NOTIFICATION_ORDINAL_DAYS = KEY_LOCAL_NOTIFICATION_ORDINAL_DAYS.fallback;
inline constexpr IntKey KEY_INT_POPUP_TEXT = IntRow(21);
inline constexpr int VALUE_INT_POPUP_TEXT = KEY_INT_POPUP_TEXT.fallback;
inline constexpr IntKey KEY_LOCAL_NOTIFICATION_MSG_SET = IntRow(22);
inline constexpr int VALUE_LOCAL_NOTIFICATION_MSG_SET = KEY_LOCAL_NOTIFICATION_MSG_SET.fallback;
inline constexpr IntKey KEY_INT_SHOW_LEVEL = IntRow(23);
inline constexpr int VALUE_INT_SHOW_LEVEL = KEY_INT_SHOW_LEVEL.fallback;
inline constexpr IntKey KEY_INT_ASSEMBLETYPE = IntRow(24);
inline constexpr int VALUE_INT_ASSEMBLETYPE = KEY_INT_ASSEMBLETYPE.fallback;
inline constexpr IntKey KEY_INT_CAMTYPE = IntRow(25);
inline constexpr int VALUE_INT_CAMTYPE = KEY_INT_CAMTYPE.fallback;
inline constexpr TextKey KEY_INTER_DISABLED_DEVICES = TextRow(26);
inline constexpr std::string_view VALUE_INTER_DISABLED_DEVICES = KEY_INTER_DISABLED_DEVICES.fallback;
// A text key in spite of the INT in its name. Compared as text, "9.0" sorts after "13.0", so an
// ordering by version needs the numbers taken out first.
inline constexpr TextKey KEY_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD = TextRow(27);
inline constexpr std::string_view VALUE_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD =
    KEY_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD.fallback;
inline constexpr IntKey KEY_START_UNLOCK_POPUP = IntRow(28);
inline constexpr int VALUE_START_UNLOCK_POPUP = KEY_START_UNLOCK_POPUP.fallback;
inline constexpr IntKey KEY_LEVEL_END_OFFER = IntRow(29);
inline constexpr int VALUE_LEVEL_END_OFFER = KEY_LEVEL_END_OFFER.fallback;
inline constexpr IntKey KEY_SPIN_AD_REWARD_ENABLED = IntRow(30);
inline constexpr int VALUE_SPIN_AD_REWARD_ENABLED = KEY_SPIN_AD_REWARD_ENABLED.fallback;
inline constexpr IntKey KEY_COLLECT_KEY_START_LEVEL = IntRow(31);
inline constexpr int VALUE_COLLECT_KEY_StartLevel = KEY_COLLECT_KEY_START_LEVEL.fallback;
inline constexpr IntKey KEY_BONUS_LEVEL_MODIFIER = IntRow(32);
inline constexpr int VALUE_BONUS_LEVEL_MODIFIER = KEY_BONUS_LEVEL_MODIFIER.fallback;
inline constexpr IntKey KEY_ENABLE_APPSFLYER = IntRow(33);
inline constexpr int VALUE_ENABLE_APPSFLYER = KEY_ENABLE_APPSFLYER.fallback;
inline constexpr IntKey KEY_ENABLE_APPMETRICA = IntRow(34);
inline constexpr int VALUE_ENABLE_APPMETRICA = KEY_ENABLE_APPMETRICA.fallback;
inline constexpr IntKey KEY_MINI_GAME_MODIFIER = IntRow(35);
inline constexpr int VALUE_MINI_GAME_MODIFIER = KEY_MINI_GAME_MODIFIER.fallback;

}  // namespace TagManager
