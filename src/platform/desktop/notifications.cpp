/*
 * Stands in for the system's notifications: it logs the calls, keeps the scheduled ones in a file
 * and raises `received` when they fall due. Schedule and CancelScheduled change the shared
 * `pending` object only when Record answers true, so a call set to fail leaves the schedule alone.
 * StandIn::OpenNotifications loads the file and starts a routine that looks for due entries about
 * once a second. Displayed notifications have no state here, so cancelling them is only logged.
 */
#include "platform/notifications.h"

#include "engine/core/scheduler.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/json_member.h"
#include "engine/storage/safe_file.h"
#include "platform/desktop/stand_in.h"
#include "platform/settings.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr std::string_view kService = "notifications";
constexpr float kWatchSeconds = 1;

/// The scheduled notifications by id, kept in a file as the system would keep them between launches.
class Pending : public Owner {
public:
    void Open(const std::filesystem::path& path) {
        file = path;
        // Replaces whatever was in memory, so Open must run before the first Add.
        byId = ReadStoredObject(file);
        TakeDue();  // These fired while the game was closed.
        Scheduler::Start(this, Watch());
    }

    void Add(int id, Json notification) {
        // An id that is already scheduled gets the new notification in place of the old.
        byId[std::to_string(id)] = std::move(notification);
        Save();
    }

    void Remove(std::optional<int> id) {
        const std::size_t before = byId.size();
        if (id) byId.erase(std::to_string(*id));
        if (!id) byId.clear();
        if (byId.size() != before) Save();
    }

private:
    void Save() const {
        if (!file.empty()) WriteStoredJson(file, byId);
    }

    std::vector<std::string> TakeDue() {
        std::vector<std::string> data;
        // Walks a copy, because erasing from byId while iterating over it would invalidate the
        // iteration. The copy is named so that it outlives the view that items() returns.
        for (const Json all = byId; const auto& [id, notification] : all.items()) {
            // At time 100, an entry for 100 or earlier is taken and one for 101 waits; an entry
            // with no fireTime counts as 0 and so is due.
            if (MemberOr(notification, "fireTime", 0.0) > WallClock::Now()) continue;
            data.push_back(MemberOr<std::string>(notification, "data", ""));
            byId.erase(id);
        }
        if (!data.empty()) Save();
        return data;
    }

    void FireDue() {
        // The due entries have left byId before the handlers run, so a handler may schedule the
        // same id again without losing it.
        for (const std::string& data : TakeDue()) {
            StandIn::Record(kService, "fired", {{"data", data}});
            Notifications::received.Raise(data);
        }
    }

    Routine Watch() {
        while (true) {
            co_await RealSeconds(kWatchSeconds);
            FireDue();
        }
    }

    std::filesystem::path file;
    Json byId = Json::object();
};

Pending pending;

Parameters IdOrAll(std::optional<int> id) {
    // Without an id the log line has no parameters, which there stands for all notifications.
    return id ? Parameters{{"id", *id}} : Parameters{};
}

}  // namespace

void StandIn::OpenNotifications(const std::filesystem::path& file) {
    pending.Open(file);
}

void Notifications::RegisterChannel(const Channel& channel) {
    StandIn::Record(kService, "registerChannel",
                    {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", channel.importance}});
}

void Notifications::Schedule(const Notification& notification) {
    // The same names go into the stored entry, where TakeDue looks up "fireTime" and "data".
    const Parameters fields = {{"id", notification.id},
                               {"channel", notification.channel},
                               {"title", notification.title},
                               {"body", notification.body},
                               {"data", notification.data},
                               {"fireTime", notification.fireTime},
                               {"largeIcon", notification.largeIcon},
                               {"smallIcon", notification.smallIcon}};
    if (StandIn::Record(kService, "schedule", fields)) pending.Add(notification.id, StandIn::ToJson(fields));
}

void Notifications::CancelScheduled(std::optional<int> id) {
    if (StandIn::Record(kService, "cancelScheduled", IdOrAll(id))) pending.Remove(id);
}

void Notifications::CancelDisplayed(std::optional<int> id) {
    StandIn::Record(kService, "cancelDisplayed", IdOrAll(id));
}

std::optional<std::string> Notifications::OpeningData() {
    const std::string& data = Settings().tappedNotification;
    return data.empty() ? std::nullopt : std::optional(data);
}

}  // namespace Platform
