/*
 * Turns the stored JSON object into a SettingsFile, starting from the defaults and replacing what
 * the file supplies. ReadSettings returns a fresh value and leaves the shared one behind
 * Settings() alone, so the caller decides whether to store it there.
 */
#include "platform/settings.h"

#include "engine/storage/json_member.h"
#include "engine/storage/safe_file.h"

namespace Platform {
namespace {

using Engine::Json;

// Pairs each JSON name with a pointer to its field, so that one loop can fill them all. A new key
// needs a row here as well as its field.
constexpr std::pair<const char*, std::string ServiceKeys::*> kKeys[] = {
    {"mediationSdkKey", &ServiceKeys::mediationSdkKey},
    {"rewardedUnit", &ServiceKeys::rewardedUnit},
    {"interstitialUnit", &ServiceKeys::interstitialUnit},
    {"bannerUnit", &ServiceKeys::bannerUnit},
    {"admobAppId", &ServiceKeys::admobAppId},
    {"ironsrcAppKey", &ServiceKeys::ironsrcAppKey},
    {"orvaneGameId", &ServiceKeys::orvaneGameId},
    {"tenjinApiKey", &ServiceKeys::tenjinApiKey},
    {"appsFlyerDevKey", &ServiceKeys::appsFlyerDevKey},
    {"appMetricaApiKey", &ServiceKeys::appMetricaApiKey},
};

}  // namespace

SettingsFile& Settings() {
    static SettingsFile settings;
    return settings;
}

SettingsFile ReadSettings(const std::filesystem::path& file) {
    using Engine::MemberOr;
    const Json stored = Engine::ReadStoredObject(file);
    SettingsFile settings;

    // items() only refers to its object, so the object needs a name that outlives the loop.
    const Json remote = MemberOr(stored, "remote", Json::object());
    for (const auto& [key, value] : remote.items()) {
        // Text is taken as it is, since dump() would put quotes around it; 5 becomes "5" and true
        // becomes "true".
        settings.remote[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    const Json keys = MemberOr(stored, "keys", Json::object());
    // The field's present value is the fallback, which keeps its default.
    for (const auto& [name, field] : kKeys) settings.keys.*field = MemberOr(keys, name, settings.keys.*field);
    for (const Json& call : MemberOr(stored, "failing", Json::array())) {
        if (call.is_string()) settings.failing.insert(call.get<std::string>());
    }
    settings.serverAddress = MemberOr(stored, "serverAddress", settings.serverAddress);
    settings.advertsAvailable = MemberOr(stored, "advertsAvailable", settings.advertsAvailable);
    settings.analyticsAvailable = MemberOr(stored, "analyticsAvailable", settings.analyticsAvailable);
    settings.tappedNotification = MemberOr(stored, "tappedNotification", settings.tappedNotification);
    settings.apiLevel = MemberOr(stored, "apiLevel", settings.apiLevel);
    return settings;
}

}  // namespace Platform
