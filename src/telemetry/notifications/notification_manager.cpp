/*
 * Schedules the reminders counted in days through the Android center and reports the tap that
 * opened the game. OnApplicationLoaded has to come first, because it sets notificationCenter.
 * While that pointer is null, as it stays when the remote switch is off, SetNotification and the
 * reset on pause return without effect. The reset picks the days from a remote list and hands each
 * match to SetNotification, which turns the table's unit into the matching call.
 */
#include "telemetry/notifications/notification_manager.h"

#include <algorithm>

#include "frame/strings.h"
#include "frame/tag_manager.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/logger.h"
#include "telemetry/notifications/android_center.h"

namespace Vorlan {
namespace {

/// Gives analytics time to start.
constexpr float kClickEventDelay = 3;

/// An unknown id is a reminder that is never scheduled and has no suffix.
Reminder ReminderOf(NotificationID id) {
    const auto* found = std::ranges::find(kReminders, id, &Reminder::id);
    return found == std::end(kReminders) ? Reminder{id} : *found;
}

// A number is taken as it is, in the table or not, so "30004" and an unlisted 5 both give an id.
// Other text must equal a name in the table once trimmed, or there is no id.
std::optional<NotificationID> ParseId(std::string_view text) {
    if (const auto number = Strings::ParseInt(text)) return NotificationID{*number};
    const auto* named = std::ranges::find(kReminders, Strings::Trim(text), &Reminder::name);
    return named == std::end(kReminders) ? std::nullopt : std::optional(named->id);
}

}  // namespace

void NotificationManager::Instantiate() {
    if (Instance) return;
    Object& object = Object::Create("NotificationManager");
    object.KeepAcrossScenes();
    Instance = object.Add<NotificationManager>();
}

void NotificationManager::OnApplicationLoaded() {
    if (!TagManager::LocalNotificationEnabled()) return;
    notificationCenter = &AndroidCenter::Instance();
    notificationCenter->Init();
    notificationCenter->OnNotificationReceived.Subscribe(this, &NotificationManager::OnNotificationReceived);
    if (notificationCenter->IsAppOpenedWithNotification()) {
        // Has to come before the reset below: it cancels the tapped id, which would otherwise
        // remove the reminder that the reset has just scheduled.
        if (const auto id = ParseId(notificationCenter->GetOpeningNotificationId())) ProcessClickedNotification(*id);
    }
    ResetRegularNotifications();
}

void NotificationManager::OnPause(bool paused) {
    if (paused) ResetRegularNotifications();
}

void NotificationManager::ResetRegularNotifications() const {
    if (!notificationCenter) return;
    for (const std::string& entry : Strings::Split(TagManager::LocalNotificationOrdinalDays(), ",")) {
        for (const Reminder& reminder : kReminders) {
            // An entry that is no number parses to an empty optional, which equals no interval and
            // is skipped. With "1,7" only the reminders for one and seven days are set.
            if (reminder.unit != Reminder::Unit::Days || reminder.interval != Strings::ParseInt(entry)) continue;
            Logger::Log("pimnote ResetRegularNotifications.");
            // Clears the earlier schedule first, so the interval starts again from now.
            notificationCenter->CancelNotification(static_cast<int>(reminder.id));
            SetNotification(reminder.id);
        }
    }
}

void NotificationManager::SetNotification(NotificationID id) const {
    if (!notificationCenter) return;
    const Reminder reminder = ReminderOf(id);
    const int number = static_cast<int>(id);
    switch (reminder.unit) {
        case Reminder::Unit::Minutes:
            return notificationCenter->SetMinutelyNotification(number, reminder.title, reminder.body, reminder.interval,
                                                               true);
        case Reminder::Unit::Hours:
            // The table leaves the hourly titles empty, so a greeting is drawn anew at each call.
            return notificationCenter->SetHourlyNotification(number, Random::Pick(greetings), reminder.body,
                                                             reminder.interval, true);
        case Reminder::Unit::Days:
            return notificationCenter->SetDailyNotification(number, reminder.title, reminder.body, reminder.interval,
                                                            true);
        case Reminder::Unit::Never:
            return;
    }
}

void NotificationManager::ProcessClickedNotification(NotificationID id) {
    const Reminder reminder = ReminderOf(id);
    // The name is built now and owned by the callback, since the local reminder is gone when the
    // delay ends. A tap on the two-day reminder logs "NotificationClk_2d".
    After(kClickEventDelay, [event = "NotificationClk_" + std::string(reminder.clickSuffix)] {
        Logger::Log("pimnote SendEvent:" + event);
        FirebaseManager::GetInstance().LogAnalyticsEvent(event);
    });
    if (reminder.coins > 0) Logger::LogFormat("pimnote reward {0} coins", reminder.coins);
    notificationCenter->CancelNotification(static_cast<int>(id));
}

}  // namespace Vorlan
