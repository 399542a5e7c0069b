/*
 * Holds the run's shared facts and finds assets in a folder beside the executable. Each name is
 * checked before it is joined to that folder. Reading reports a bad name or an absent file as a
 * ContentError, while AssetExists answers false.
 */
#include "engine/core/application.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/data.h"

namespace Engine {
namespace {

bool StaysInside(const std::filesystem::path& name) {
    // Joining an absolute path would replace the asset folder, and system calls would cut the name
    // at a zero byte.
    return name.is_relative() && name.native().find('\0') == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](const auto& step) { return step == ".."; });
}

}  // namespace

ApplicationInfo& Application() {
    static ApplicationInfo info;
    return info;
}

const std::filesystem::path& AssetFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

std::filesystem::path AssetPath(std::string_view name) {
    if (!StaysInside(name)) throw ContentError(fmt::format("{}: lies outside the assets", name));
    return AssetFolder() / name;
}

bool AssetExists(std::string_view name) {
    std::error_code ignored;
    return StaysInside(name) && std::filesystem::is_regular_file(AssetFolder() / name, ignored);
}

std::string ReadAsset(std::string_view name) {
    const std::ifstream file(AssetPath(name), std::ios::binary);
    // A directory can open as a stream on Linux, so the file type is checked too.
    if (!file || !AssetExists(name)) throw ContentError(fmt::format("{}: no such asset", name));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace Engine
