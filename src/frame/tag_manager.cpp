/*
 * Turns the service's texts into numbers, switches and lists, falling back to a key's default.
 * `Int` and `String` do the fetching and the other getters build on them, so the check for a
 * started service sits there. Only numbers and number lists are checked for sense; a plain text is
 * handed on as it came.
 */
#include "frame/tag_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "frame/strings.h"

namespace TagManager {
namespace {

/// Empty unless every piece is a number.
std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, ",")) {
        const auto number = Strings::ParseInt(piece);
        // One bad piece drops the whole list: "1,x,3" gives nothing, and so does an empty text,
        // whose single empty piece is no number.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

Platform::Parameters Defaults() {
    Platform::Parameters defaults(kRemoteTable.size());
    for (const RemoteRow& row : kRemoteTable) {
        // `registered` counts from 1 and decides the slot, so the table's values must be distinct
        // and lie within 1 to its size.
        Platform::Parameter& parameter = defaults[row.registered - 1];
        parameter.name = row.name;
        // Numbers go as numbers, lists and texts as text.
        if (const int* number = std::get_if<int>(&row.fallback)) {
            parameter.value = *number;
        } else {
            parameter.value = std::string(std::get<std::string_view>(row.fallback));
        }
    }
    return defaults;
}

int Int(const IntKey& key) {
    // `Unsafe` is asked first because calling an unset `remoteText` would throw.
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
    // The stored level indexes the list from 0: with "4,7,9", level 1 gives 7 and level 3 gives 0.
    return level >= 0 && level < std::ssize(ids) ? Strings::ParseInt(ids[level]).value_or(0) : 0;
}

bool GetBotActiveStatus() {
    if (Unsafe() || !currentLevelName) return false;
    // Pieces are compared whole and untrimmed, so the list "a, b" does not match a level named
    // "b".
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
