/*
 * Counts the tournament's time down and carries it across sessions in two saved values: the
 * seconds left and the local time of saving. OnFirstFrame takes the time gone by from what was
 * left, OnPhysicsStep runs the rest down and then ends the tournament, and OnDisable saves both
 * values again. OnFirstFrame must come before the physics steps, as it fills the optional they
 * read.
 */
#include "hub/tournament/countdown_timer.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "hub/ui_manager.h"
#include "race/level_progress.h"

namespace {

constexpr const char* kRemainingKey = "RemainingTime";
constexpr const char* kSavedAtKey = "LastTime";
constexpr const char* kLocalTimeFormat = "%m/%d/%Y %H:%M:%S";
constexpr int kSecondsInADay = 86400;

std::string LocalTimeText() {
    const std::tm local = fmt::localtime(static_cast<std::time_t>(WallClock::Now()));
    // The format gives 19 characters, which fit the buffer; strftime returns that length for the
    // string.
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), kLocalTimeFormat, &local)};
}

/// No time has passed since a moment that cannot be read, or that is still to come.
double SecondsSince(const std::string& localTime) {
    // The -1 leaves mktime to work out whether summer time applied at that moment.
    std::tm local{.tm_isdst = -1};
    const char* rest = strptime(localTime.c_str(), kLocalTimeFormat, &local);
    if (!rest || *rest != '\0') return 0;
    return std::max(WallClock::Now() - static_cast<double>(std::mktime(&local)), 0.0);
}

}  // namespace

std::string CountdownTimer::FormatTime(double time, CountdownFormatting formatting, bool includeMilliseconds) {
    const auto s = static_cast<long long>(time);
    // The lists stand in the order of CountdownFormatting, whose value is the index. The leading
    // field is not wrapped: 3725 seconds are 01:02:05 with hours, but 62:05 from minutes.
    const std::vector<long long> forms[] = {{s / kSecondsInADay, s / 3600 % 24, s / 60 % 60, s % 60},
                                            {s / 3600, s / 60 % 60, s % 60},
                                            {s / 60, s % 60},
                                            {s}};
    const auto form = static_cast<std::size_t>(formatting);
    if (form >= std::size(forms)) return "";

    std::vector<long long> fields = forms[form];
    if (includeMilliseconds) fields.push_back(static_cast<long long>(time * 100) % 100);
    return fmt::format("{:02}", fmt::join(fields, ":"));
}

void CountdownTimer::Bind(Binder& settings) {
    using enum CountdownFormatting;
    settings.Choice("countdownFormatting", countdownFormatting,
                    {{"DaysHoursMinutesSeconds", DaysHoursMinutesSeconds},
                     {"HoursMinutesSeconds", HoursMinutesSeconds},
                     {"MinutesSeconds", MinutesSeconds},
                     {"Seconds", Seconds}});
    settings.Value("showMilliseconds", showMilliseconds);
    settings.Value("days", days);
    settings.Value("countdownTime", countdownTime);
    settings.OptionalLink("countdownText", countdownText);
}

void CountdownTimer::OnFirstFrame() {
    if (days > 0) countdownTime = static_cast<float>(days) * kSecondsInADay;
    // The saved rest is capped at the set length, so a shorter setting also cuts a countdown under
    // way. With 500 saved and 120 seconds gone, 380 are left.
    const float remaining = std::min(Preferences::GetFloat(kRemainingKey, countdownTime), countdownTime);
    countdownInternal = std::max(remaining - SecondsSince(Preferences::GetString(kSavedAtKey)), 0.0);
    if (countdownText) countdownText->SetText(FormatTime(*countdownInternal, countdownFormatting, showMilliseconds));
}

void CountdownTimer::OnPhysicsStep() {
    if (countdownInternal > 0) {
        countdownInternal = std::max(*countdownInternal - Time::Delta(), 0.0);
        if (countdownText)
            countdownText->SetText(FormatTime(*countdownInternal, countdownFormatting, showMilliseconds));
    } else if (!std::exchange(countdownOver, true)) {
        // Reached one step after the time hits zero, or at the first step if it ran out while the
        // game was closed. countdownOver keeps it to a single call per component.
        LogInfo("Countdown has finished running...");
        UIManager::EndTournament();
    }
}

void CountdownTimer::OnDisable() {
    // Quitting disables everything, so this covers that too.
    if (!countdownInternal) return;
    // The return above keeps the stored values from being overwritten when no time has been read
    // yet.
    Preferences::SetFloat(kRemainingKey, static_cast<float>(*countdownInternal));
    Preferences::SetString(kSavedAtKey, LocalTimeText());
}
