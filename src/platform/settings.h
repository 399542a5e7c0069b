#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Platform {

/// What the outside services know this game by. The defaults are placeholders of the right shape. Never log these.
struct ServiceKeys {
    std::string mediationSdkKey = std::string(86, 'x');
    std::string rewardedUnit = "0000000000000001";
    std::string interstitialUnit = "0000000000000002";
    std::string bannerUnit = "0000000000000003";
    std::string admobAppId = "example-0000000000000000~0000000000";
    std::string ironsrcAppKey = "00000000";
    std::string orvaneGameId = "0000000";
    std::string tenjinApiKey = std::string(32, 'X');
    std::string appsFlyerDevKey = std::string(22, 'x');
    std::string appMetricaApiKey = "00000000-0000-0000-0000-000000000000";
};

/// The optional settings.json of the data folder.
struct SettingsFile {
    std::map<std::string, std::string, std::less<>> remote;  ///< What a fetch of the remote configuration brings.
    std::string serverAddress;                               ///< Of the game-data server; empty sends nothing.
    bool advertsAvailable = true;
    bool analyticsAvailable = true;
    ServiceKeys keys;

    // What the desktop stand-ins pretend.
    std::set<std::string, std::less<>> failing;  ///< Calls that fail, as "service.name".
    std::string tappedNotification;              ///< The data of the notification that opened the game.
    int apiLevel = 33;
};

SettingsFile& Settings();

/// A missing file, or a value of the wrong type, leaves the default.
SettingsFile ReadSettings(const std::filesystem::path& file);

}  // namespace Platform
