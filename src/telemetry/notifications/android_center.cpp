/*
 * Schedules and cancels notifications and passes on incoming ones. The day and hour setters
 * convert their delay and hand it down to `SetMinutelyNotification`, the one place that schedules.
 * `Init` registers the channel that every scheduled notification names, so it comes first; it also
 * forwards received data to `OnNotificationReceived`.
 */
#include "telemetry/notifications/android_center.h"

#include "engine/core/wall_clock.h"
#include "platform/notifications.h"
#include "telemetry/notifications/notification_manager.h"

namespace Vorlan {

namespace Notifications = Platform::Notifications;

AndroidCenter& AndroidCenter::Instance() {
    static AndroidCenter instance;
    return instance;
}

void AndroidCenter::Init() {
    constexpr int kDefaultImportance = 3;
    // A second call returns here, so the handler is not subscribed twice and no event is raised
    // double.
    if (std::exchange(initialized, true)) return;
    Notifications::RegisterChannel({CHANNEL_ID, "Default Channel", "Generic Notifications", kDefaultImportance});
    Notifications::received.Subscribe(this, [this](const std::string& data) {
        // Data that arrives while there is no manager is dropped, not queued.
        if (NotificationManager::Instance) OnNotificationReceived.Raise(data);
    });
}

void AndroidCenter::SetMinutelyNotification(int id, const std::string& title, const std::string& body, int minutes,
                                            bool largeIcon) {
    // Despite the method's name, this passes a single fire time, counted from now, and no repeat
    // interval. `60.0` makes the product a `double`, so it cannot overflow `int`.
    Notifications::Schedule({.id = id,
                             .channel = CHANNEL_ID,
                             .title = title,
                             .body = body,
                             .data = std::to_string(id),
                             .fireTime = WallClock::Now() + minutes * 60.0,
                             .largeIcon = largeIcon ? ICON_LARGE : "",
                             .smallIcon = largeIcon ? "" : ICON_SMALL});
}

void AndroidCenter::SetHourlyNotification(int id, const std::string& title, const std::string& body, int hrs,
                                          bool largeIcon) {
    SetMinutelyNotification(id, title, body, hrs * 60, largeIcon);
}

void AndroidCenter::SetDailyNotification(int id, const std::string& title, const std::string& body, int days,
                                         bool largeIcon) {
    // Two days become 48 hours, then 2880 minutes, then 172800 seconds.
    SetHourlyNotification(id, title, body, days * 24, largeIcon);
}

void AndroidCenter::CancelNotification(int id) {
    // Covers both states, as a notification may still be pending or already be on screen.
    CancelScheduledNotification(id);
    CancelDisplayedNotification(id);
}

void AndroidCenter::CancelScheduledNotification(int id) {
    Notifications::CancelScheduled(id);
}

void AndroidCenter::CancelDisplayedNotification(int id) {
    Notifications::CancelDisplayed(id);
}

void AndroidCenter::CancelAllNotifications() {
    CancelAllScheduledNotifications();
    CancelAllDisplayedNotifications();
}

void AndroidCenter::CancelAllScheduledNotifications() {
    Notifications::CancelScheduled();
}

void AndroidCenter::CancelAllDisplayedNotifications() {
    Notifications::CancelDisplayed();
}

bool AndroidCenter::IsAppOpenedWithNotification() const {
    return Notifications::OpeningData().has_value();
}

std::string AndroidCenter::GetOpeningNotificationId() const {
    // For a notification scheduled by this class, the data is its id in digits.
    return Notifications::OpeningData().value_or("");
}

}  // namespace Vorlan
