/*
 * Gives the game one shared object that schedules and cancels notifications by integer id. Delays
 * are given in minutes, hours or days from now, and `Init` has to run before the first one is
 * scheduled, so that the channel exists.
 */
#pragma once

#include "telemetry/notifications/notification_center.h"

namespace Vorlan {

/// The notification centre over the platform's service, with one channel for everything.
class AndroidCenter : public INotificationCenter, public Engine::Owner {
public:
    static constexpr const char* ICON_LARGE = "icon_large_0";
    static constexpr const char* ICON_SMALL = "icon_small_0";
    // `Init` registers this channel and every schedule names it, so both must use the same
    // constant.
    static constexpr const char* CHANNEL_ID = "default_channel";

    static AndroidCenter& Instance();

    void Init() override;
    void SetMinutelyNotification(int id, const std::string& title, const std::string& body, int minutes,
                                 bool largeIcon) override;
    void SetHourlyNotification(int id, const std::string& title, const std::string& body, int hrs,
                               bool largeIcon) override;
    void SetDailyNotification(int id, const std::string& title, const std::string& body, int days,
                              bool largeIcon) override;
    void CancelNotification(int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelAllNotifications() override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    bool IsAppOpenedWithNotification() const override;
    std::string GetOpeningNotificationId() const override;

private:
    // Set by the first `Init`; later calls then do nothing.
    bool initialized = false;
};

}  // namespace Vorlan
