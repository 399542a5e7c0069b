#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Facts about this run, set once at start-up.
struct ApplicationInfo {
    std::string identifier;
    std::string version;
    std::filesystem::path dataFolder;  ///< Where progress is kept.
    bool isEditor = false;
    bool quitRequested = false;
};

ApplicationInfo& Application();

/// The baked assets, beside the program.
const std::filesystem::path& AssetFolder();
/// The file of an asset such as "race/cone.json". Throws for a name that would leave the asset folder.
std::filesystem::path AssetPath(std::string_view name);
bool AssetExists(std::string_view name);
/// The whole file; throws a `ContentError` when it cannot be read.
std::string ReadAsset(std::string_view name);

}  // namespace Engine
