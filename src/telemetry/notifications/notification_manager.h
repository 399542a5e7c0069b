#pragma once

#include "engine/prelude.h"
#include "telemetry/notifications/notification_center.h"
#include "telemetry/notifications/reminders.h"

namespace Vorlan {

/// Reminds a player who has stayed away. The reminders are set anew whenever the game is left, so that they count from
/// the last visit.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> Instance;

    static void Instantiate();

    /// Starts the feature, unless its remote switch is off.
    void OnApplicationLoaded();
    void SetNotification(NotificationID id) const;

    void OnPause(bool paused) override;

private:
    /// One that fires while the game runs needs nothing more.
    void OnNotificationReceived(const std::string& /*data*/) {}
    void ResetRegularNotifications() const;
    void ProcessClickedNotification(NotificationID id);

    INotificationCenter* notificationCenter = nullptr;
};

}  // namespace Vorlan
