#include "platform/services.h"

#include "platform/desktop/stand_in.h"
#include "platform/settings.h"

namespace Platform {

void StartServices(const std::filesystem::path& dataFolder) {
    Settings() = ReadSettings(dataFolder / "settings.json");
    StandIn::OpenLog(dataFolder / "services.jsonl");
    StandIn::OpenNotifications(dataFolder / "notifications.json");
}

}  // namespace Platform
