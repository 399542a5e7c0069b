/*
 * Moves values through three maps: SetDefaults fills `registered`, Fetch fills `fetched` from the
 * settings after a delay, and Activate copies `fetched` to `active`. Value prefers `active` to
 * `registered`. With a default of 30 and a fetched 45, it answers "30" until Activate and "45"
 * after it.
 */
#include "platform/remote_config.h"

#include <fmt/core.h>

#include "platform/desktop/stand_in.h"
#include "platform/settings.h"

namespace Platform::RemoteConfig {
namespace {

constexpr std::string_view kService = "remoteConfig";
constexpr float kFetchSeconds = 0.6f;

using Values = decltype(SettingsFile::remote);
Values registered;
Values fetched;
Values active;

}  // namespace

void SetDefaults(const Parameters& defaults) {
    StandIn::Record(kService, "setDefaults", defaults);
    for (const auto& [key, value] : defaults) {
        registered[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
}

// cacheSeconds is only logged; it doesn't keep a second fetch from taking the settings' values
// anew.
void Fetch(int cacheSeconds, std::function<void(bool)> answer) {
    const bool works = StandIn::Record(kService, "fetch", {{"cacheSeconds", cacheSeconds}});
    StandIn::Later(kFetchSeconds, [works, answer = std::move(answer)] {
        // Stored before the answer, so that the callback can call Activate at once.
        if (works) fetched = Settings().remote;
        answer(works);
    });
}

void Activate() {
    if (StandIn::Record(kService, "activate")) active = fetched;
}

std::string Value(std::string_view key) {
    for (const Values* values : {&active, &registered}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
}

}  // namespace Platform::RemoteConfig
