/*
 * Fills containers with resource paths and finds a path by the number in its file name.
 */
#include "frame/containers.h"

namespace Scripts {

std::optional<std::string> FirstNamedWith(const std::vector<std::string>& paths, int id) {
    const std::string digits = std::to_string(id);
    for (const std::string& path : paths) {
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is
        // searched. The first path that contains the digits wins, so the order of the list
        // matters.
        if (path.find(digits, path.rfind('/') + 1) != std::string::npos) return path;
    }
    return std::nullopt;
}

void Read(const Data& data, ObjectContainerSO& container) {
    Read(data, container.allGameObject);
}

}  // namespace Scripts

namespace ItemCollection::Scripts {

TexturePtr SpriteContainerSO::GetObject(int id) const {
    const auto name = ::Scripts::FirstNamedWith(allSprite, id);
    return name ? LoadTexture(*name) : nullptr;
}

void Read(const Data& data, SpriteContainerSO& container) {
    Read(data, container.allSprite);
}

}  // namespace ItemCollection::Scripts
