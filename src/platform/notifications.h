#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

/// The system's local notifications.
namespace Platform::Notifications {

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    std::string data;     ///< Comes back when the notification is tapped.
    double fireTime = 0;  ///< UTC seconds since 1970.
    std::string largeIcon;
    std::string smallIcon;
};

/// A notification fired while the game was running; carries its data.
inline Engine::Event<const std::string&> received;

void RegisterChannel(const Channel& channel);
/// Replaces a scheduled notification of the same id.
void Schedule(const Notification& notification);
// Without an id, these two cancel all.
void CancelScheduled(std::optional<int> id = {});
void CancelDisplayed(std::optional<int> id = {});
/// The data of the notification that opened the game, if one did.
std::optional<std::string> OpeningData();

}  // namespace Platform::Notifications
