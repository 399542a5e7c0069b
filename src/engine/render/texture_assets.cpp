/*
 * Turns picture names into shared textures, kept in one map by file name. LoadTexture answers from
 * the map before it looks for the file, and Read builds on it to let settings name a picture. The
 * map registers itself with the caches so that unused entries can be dropped.
 */
#include <string>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/caches.h"
#include "engine/core/data.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

std::string FileOf(std::string_view name) {
    return std::string(name) + ".png";
}

/// The pictures loaded so far, by file name.
std::unordered_map<std::string, TexturePtr>& Known() {
    static std::unordered_map<std::string, TexturePtr> known;
    // Being static, it registers once, on the first call. It is constructed after `known` and so
    // destroyed before it.
    static const Caches::Member member([] {
        return Caches::DropUnused(
            known, [](const auto& entry) -> const auto& { return entry.second; });
    });
    return known;
}

}  // namespace

TexturePtr LoadTexture(std::string_view name) {
    auto& known = Known();
    const std::string file = FileOf(name);
    if (const auto found = known.find(file); found != known.end()) return found->second;
    if (!AssetExists(file)) throw ContentError("no picture is named \"" + std::string(name) + "\"");
    // The right side is evaluated first, so a constructor that throws leaves no null entry behind.
    return known[file] = std::make_shared<Texture>(AssetPath(file), Sampling{.mipmaps = true});
}

bool TextureExists(std::string_view name) {
    return AssetExists(FileOf(name));
}

void Read(const Data& data, TexturePtr& texture) {
    try {
        const auto name = data.As<std::string>();
        texture = name.empty() ? nullptr : LoadTexture(name);
    } catch (const ContentError& error) {
        // Reports the failure against the setting that named the picture.
        data.Fail(error.what());
    }
}

}  // namespace Engine
