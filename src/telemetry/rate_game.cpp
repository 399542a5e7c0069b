/*
 * Requests the store's review dialog either by level, through RateAtLevel, or by launch count,
 * through Rate. Both paths stop when the stored rated mark is set, and both end in RateAndroid.
 * The levels already asked at and the next launch that may ask are kept in preferences, so they
 * hold across launches.
 */
#include "telemetry/rate_game.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "frame/app_delegate.h"
#include "frame/constants.h"
#include "frame/strings.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/review.h"
#include "telemetry/logger.h"

namespace Vorlan {
namespace {

namespace Review = Platform::Review;

constexpr std::string_view kRatedKey = "isAppRated";
constexpr std::string_view kAskedLevelsKey = "RateAskedLevels";
constexpr std::string_view kRemindKey = "remindRating";
constexpr int kFirstApiLevelWithReview = 21;

/// For levels and for launches alike.
bool IsAskable(int number) {
    return number == 2 || number == 4;
}

bool IsRated() {
    return Preferences::GetInt(kRatedKey) == 1;
}

// False leaves the mark as it was, so a later refusal cannot undo an earlier rating.
void MarkRatedIf(bool rated) {
    if (rated) Preferences::SetInt(kRatedKey, 1);
}

// With nothing stored the list is just 0, which is no askable level and so blocks nothing. After
// asking at levels 2 and 4 the stored text is "0,2,4".
std::vector<int> AskedLevels() {
    std::vector<int> levels;
    for (const std::string& piece : Strings::Split(Preferences::GetString(kAskedLevelsKey, "0"), ",")) {
        if (const auto level = Strings::ParseInt(piece)) levels.push_back(*level);
    }
    return levels;
}

}  // namespace

bool RateGame::RateGameAtLevel(int currentLevel) {
    const bool asked = RateAtLevel(currentLevel);
    Logger::LogFormat("RateGame: RateGameAtLevel {0}. eligible: {1}", currentLevel, asked);
    return asked;
}

bool RateGame::RateAtLevel(int level) {
    std::vector<int> levels = AskedLevels();
    const bool askedBefore = std::ranges::count(levels, level) > 0;
    Logger::LogFormat("RateGame: RateAtLevel: Level {}, is app rated: {}, LevelAskable : {}, askedAtThisLevel{}", level,
                      IsRated(), IsAskable(level), askedBefore);
    if (IsRated() || !IsAskable(level) || askedBefore) return false;

    // The Amazon version shows no dialog, yet the level is still recorded and the answer is true.
    // The review flow reports back through a callback, so the level is stored without waiting for
    // its outcome.
    if (!AppDelegate::IsAmazonStoreVersion) RateAndroid();
    levels.push_back(level);
    const std::string stored = fmt::to_string(fmt::join(levels, ","));
    Preferences::SetString(kAskedLevelsKey, stored);
    Logger::Log("RateGame: RateAtLevel: saved levels " + stored);
    return true;
}

bool RateGame::Rate(bool onlyAtAskableLaunches) {
    const int launches = Preferences::GetInt(Constants::SessionCounter);
    const int remindAt = Preferences::GetInt(kRemindKey, remindRating);
    Logger::LogFormat("RateGame: Game open: {}, remind rating: {}, is app rated: {}", launches, remindAt, IsRated());
    if (IsRated() || launches < remindAt || (onlyAtAskableLaunches && !IsAskable(launches))) return false;

    if (!AppDelegate::IsAmazonStoreVersion) RateAndroid();
    // Raises the bar past this launch: with the default of 2, asking at launch 2 stores 3, and a
    // second call in that launch returns false.
    Preferences::AddInt(kRemindKey, 1, remindRating);
    return true;
}

void RateGame::RateAndroid() {
    Logger::Log("RateGame: RateAndroid");
    // Without a review flow there is nothing to show, so the player is marked as rated and is not
    // asked again.
    if (Platform::Device::ApiLevel() < kFirstApiLevelWithReview) {
        MarkRatedIf(true);
        return;
    }
    Review::RequestFlow(Guard(this, [](std::optional<Review::Ticket> ticket) {
        // Without a ticket the mark stays unset, and another askable point may try again.
        if (ticket) Review::LaunchFlow(*ticket, MarkRatedIf);
    }));
}

void RateGame::OnDecisionMade(bool result) {
    MarkRatedIf(result);
    if (result) OpenStoreUrl();
}

void RateGame::OpenStoreUrl() {
    Platform::Links::Open(Platform::Links::StorePage(Application().identifier));
}

}  // namespace Vorlan
