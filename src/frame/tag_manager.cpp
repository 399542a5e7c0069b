#include "frame/tag_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "frame/strings.h"

namespace TagManager {
namespace {

Platform::Parameter DefaultOf(const IntKey& key) {
    return {std::string(key.name), key.fallback};
}

Platform::Parameter DefaultOf(const TextKey& key) {
    return {std::string(key.name), std::string(key.fallback)};
}

Platform::Parameters DefaultsOf(const auto&... keys) {
    return {DefaultOf(keys)...};
}

/// Empty unless every piece is a number.
std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, ",")) {
        const auto number = Strings::ParseInt(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

Platform::Parameters Defaults() {
    return DefaultsOf(KEY_ENABLE_TENJIN, KEY_INITIAL_CV_IMPRESSION, KEY_CV_STEP_IMPRESSION, KEY_INITIAL_CV_PURCHASE,
                      KEY_CV_STEP_PURCHASE, KEY_CONVERSION_VALUE_LIFETIME_HOUR, KEY_IDFA_LEVELS, KEY_IDFA_POPUP_TYPE,
                      KEY_IDFA_MESSSAGE, KEY_AD_SEQUENCE, KEY_BANNER_ENABLED, KEY_CROSSPROMOMINIRECT_POSITION,
                      KEY_APPLE_STORE_OPEN_TYPE, KEY_PLAYER_PROGRESSION_MAX_SESSION_ID, KEY_LEVEL_PREFAB_ID,
                      KEY_LOCAL_NOTIFICATION_ENABLED, KEY_LOCAL_NOTIFICATION_ORDINAL_DAYS,
                      KEY_LOCAL_NOTIFICATION_MSG_SET, KEY_INT_SHOW_LEVEL, KEY_INTER_DISABLED_DEVICES,
                      KEY_MIN_ELIGIBLE_OS_VERSION_FOR_INT_AD, KEY_INT_ASSEMBLETYPE, KEY_INT_CAMTYPE, KEY_INT_POPUP_TEXT,
                      KEY_LEVEL_VEHICLE_ID, KEY_EVENT_BUTTON_ENABLED, KEY_BOT_LEVEL_ID, KEY_START_UNLOCK_POPUP,
                      KEY_LEVEL_END_OFFER, KEY_SPIN_AD_REWARD_ENABLED, KEY_COLLECT_KEY_START_LEVEL,
                      KEY_BONUS_LEVEL_MODIFIER, KEY_ENABLE_APPSFLYER, KEY_ENABLE_APPMETRICA, KEY_MINI_GAME_MODIFIER);
}

int Int(const IntKey& key) {
    return Unsafe() ? key.fallback : Strings::ParseInt(remoteText(key.name)).value_or(key.fallback);
}

bool Flag(const IntKey& key) {
    return Int(key) == 1;
}

std::string String(const TextKey& key) {
    return Unsafe() ? std::string(key.fallback) : remoteText(key.name);
}

std::vector<int> IntList(const TextKey& key) {
    const std::vector<int> numbers = ParseIntList(String(key));
    return numbers.empty() ? ParseIntList(key.fallback) : numbers;
}

std::vector<std::string> GetLevelPrefabList() {
    return Strings::Split(String(KEY_LEVEL_PREFAB_ID), ",");
}

int GetLevelVehicleId() {
    if (Unsafe()) return 0;
    const int level = Engine::Preferences::GetInt("current_scene");
    const auto ids = Strings::Split(String(KEY_LEVEL_VEHICLE_ID), ",");
    return level >= 0 && level < std::ssize(ids) ? Strings::ParseInt(ids[level]).value_or(0) : 0;
}

bool GetBotActiveStatus() {
    if (Unsafe() || !currentLevelName) return false;
    return std::ranges::count(Strings::Split(String(KEY_BOT_LEVEL_ID), ","), currentLevelName()) > 0;
}

std::vector<int> GetAdSequence() {
    return adOrderList = IntList(KEY_AD_SEQUENCE);
}

std::vector<std::string> GetInterDisabledDevices() {
    return interDisabledDevicesStrArray = Strings::Split(String(KEY_INTER_DISABLED_DEVICES), ";");
}

bool IsBannerActivated() {
    return Flag(KEY_BANNER_ENABLED) && !Engine::Application().isEditor;
}

}  // namespace TagManager
