#include "engine/render/texture.h"

#include <utility>

namespace Engine {

Texture::Texture(Picture picture, Sampling sampling) : sampling(sampling), size(0) {
    Set(std::move(picture));
}

Picture& Texture::Edit(PixelRegion region) {
    region = {glm::max(region.min, 0), glm::min(region.max, picture.size)};
    if (region.IsEmpty()) return picture;
    if (changed.IsEmpty()) changed = region;
    changed = {glm::min(changed.min, region.min), glm::max(changed.max, region.max)};
    return picture;
}

void Texture::Set(Picture replacement) {
    picture = std::move(replacement);
    size = picture.size;
    changed = {IVec2(0), size};
}

PixelRegion Texture::TakeChanges() {
    return std::exchange(changed, {});
}

}  // namespace Engine
