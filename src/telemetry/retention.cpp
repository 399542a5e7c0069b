/*
 * Sends a Firebase event named after the number of calendar days since the first recorded open.
 */
#include "telemetry/retention.h"

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "frame/app_delegate.h"
#include "telemetry/firebase_manager.h"

using namespace Engine;

namespace Vorlan {

void SendRetentionEvent() {
    constexpr std::string_view kFirstOpenKey = "firstOpenTimeStamp";
    constexpr std::string_view kLastEventKey = "lastTimeRetentionTimeStamp";
    const int now = AppDelegate::GetTime();
    const auto daysSince = [now](int stamp) {
        return AppDelegate::GetNumberOfDaysDifference(AppDelegate::LocalDate(stamp), AppDelegate::LocalDate(now));
    };

    const int lastEvent = Preferences::GetInt(kLastEventKey);
    // Zero means that no event was sent yet, so a first run goes on.
    if (lastEvent != 0 && daysSince(lastEvent) == 0) return;

    const int firstOpen = Preferences::GetInt(kFirstOpenKey, now);
    Preferences::SetInt(kFirstOpenKey, firstOpen);
    // A clock set back could put the first open in the future, which then counts as day 0. One day
    // after it, the event is "retentionDay01".
    const int day = std::max(daysSince(firstOpen), 0);
    FirebaseManager::GetInstance().LogAnalyticsEvent(fmt::format("retentionDay{:02}", day));
    Preferences::SetInt(kLastEventKey, now);
}

}  // namespace Vorlan
