#pragma once

#include <string>

#include "engine/core/event.h"

namespace Vorlan {

/// Local notifications as the game uses them, whatever the system.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void Init() = 0;
    virtual void SetMinutelyNotification(int id, const std::string& title, const std::string& body, int minutes,
                                         bool largeIcon) = 0;
    virtual void SetHourlyNotification(int id, const std::string& title, const std::string& body, int hrs,
                                       bool largeIcon) = 0;
    virtual void SetDailyNotification(int id, const std::string& title, const std::string& body, int days,
                                      bool largeIcon) = 0;
    /// Whether it is still scheduled or already displayed.
    virtual void CancelNotification(int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual bool IsAppOpenedWithNotification() const = 0;
    /// Empty when no notification opened the game.
    virtual std::string GetOpeningNotificationId() const = 0;

    /// One fired while the game was running; carries its id as text.
    Engine::Event<const std::string&> OnNotificationReceived;
};

}  // namespace Vorlan
