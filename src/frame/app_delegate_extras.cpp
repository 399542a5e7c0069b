/*
 * Helpers for saved progress, short number labels and strings that hold lists. The tutorial index
 * lives both in the preferences and in the instance; SetTutorialIndex writes both, so changes
 * should go through it to keep them equal.
 */
#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "frame/app_delegate.h"
#include "frame/constants.h"
#include "frame/strings.h"

using namespace Engine;

int AppDelegate::GetUnixTimstamp(std::chrono::sys_seconds date) {
    return static_cast<int>(date.time_since_epoch().count());
}

void AppDelegate::SetSpentTime() {
    Preferences::SetInt(Constants::tagOfflineEarning, GetTime());
}

void AppDelegate::UpdateTutorialIndex() {
    SetTutorialIndex(tutorialIndex + 1);
}

void AppDelegate::SetTutorialIndex(int index) {
    Preferences::SetInt(kTutorialIndexKey, index);
    tutorialIndex = index;
}

int AppDelegate::GetUserXp() {
    const int level = Preferences::GetInt(Constants::levelUnderWater);
    // Play counters are numbered from zero, so level 1 reads "PlayCount0".
    const int plays = Preferences::GetInt(Constants::GetMapIndexKey(level - 1));
    // Level 1 without plays gives 10 + 0 - 9 = 1, and the floor keeps lower levels at 1 too.
    return std::max(10 * level + plays - 9, 1);
}

std::string AppDelegate::GetStringFromValue(long long v) {
    constexpr std::pair<long long, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [unit, letter] : kUnits) {
        // A unit serves only from ten of it upwards, and the division cuts off the rest: 9999
        // stays in full, 12345 becomes "12K" and 9999999 becomes "9999K".
        if (v >= 10 * unit) return std::to_string(v / unit) + letter;
    }
    return std::to_string(v);
}

std::string AppDelegate::GetBucksOnlyPrice(std::string_view text, int newValue) {
    constexpr int kCoins = 1;
    constexpr int kBucks = 3;
    std::vector<std::string> kept;
    for (const std::string& pair : Strings::Split(text, ";")) {
        const auto halves = Strings::Split(pair, ",");
        const auto kind = Strings::ParseInt(halves.front());
        const auto amount = Strings::ParseInt(halves.back());
        if (halves.size() != 2 || !kind || !amount) continue;
        // With a new value of 20, "1,500;2,3" becomes "3,20;2,3". Amounts of zero are dropped, so
        // a new value of 0 removes the coins altogether.
        const int newAmount = *kind == kCoins ? newValue : *amount;
        if (newAmount != 0) kept.push_back(fmt::format("{},{}", *kind == kCoins ? kBucks : *kind, newAmount));
    }
    return fmt::to_string(fmt::join(kept, ";"));
}

std::string AppDelegate::SplitNumerAfterString(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const auto first = text.find_first_of(kDigits);
    if (first == text.npos) return "-1";
    // If the digits run to the end, the search gives npos; npos less the start still exceeds what
    // is left, so substr takes the whole rest.
    return std::string(text.substr(first, text.find_first_not_of(kDigits, first) - first));
}

std::vector<std::string> AppDelegate::ComponentsSeparatedByString(std::string_view text, std::string_view separator) {
    auto pieces = Strings::Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}
