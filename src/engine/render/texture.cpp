/*
 * Keeps a texture's pixels in main memory and the bounds of what has changed since the renderer
 * last asked. While `source` is set, the pixels can be dropped and read again from the file; Edit
 * and Set clear it, and from then on memory holds the sole copy. The read-ahead job writes
 * `picture` on another thread, so the functions here that touch it wait for that job first.
 */
#include "engine/render/texture.h"

#include <utility>

namespace Engine {

std::vector<PixelRegion> Around(PixelRegion whole, PixelRegion hole) {
    const PixelRegion cut = hole.Meet(whole);
    if (cut.IsEmpty()) return whole.IsEmpty() ? std::vector<PixelRegion>{} : std::vector{whole};
    // For a whole of (0, 0) to (10, 10) and a hole of (2, 3) to (5, 6), the parts hold 30, 40, 6
    // and 15 pixels: 91, which is 100 less the hole's 9. A hole that touches a border yields empty
    // parts, erased below.
    std::vector<PixelRegion> parts{{whole.min, {whole.max.x, cut.min.y}},
                                   {{whole.min.x, cut.max.y}, whole.max},
                                   {{whole.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                                   {{cut.max.x, cut.min.y}, {whole.max.x, cut.max.y}}};
    std::erase_if(parts, [](PixelRegion part) { return part.IsEmpty(); });
    return parts;
}

PixelRegion PixelRegion::Part(Area share) const {
    // Both ends round the same way, so shares that meet at an edge give regions that meet there
    // too, without a gap or overlap.
    const auto pixel = [this](Vec2 at) { return min + IVec2(glm::round(glm::clamp(at, 0.0f, 1.0f) * Vec2(Size()))); };
    return {pixel(share.origin), pixel(share.End())};
}

Texture::Texture(Picture picture, Sampling sampling) : sampling(sampling), size(0) {
    Set(std::move(picture));
}

const Picture& Texture::Pixels() const {
    AwaitReading();
    if (picture.pixels.empty() && !source.empty()) picture = ReadPng(source);
    return picture;
}

Texture::Texture(std::filesystem::path file, Sampling sampling)
    : sampling(sampling), size(ReadPngSize(file)), changed{IVec2(0), size}, source(std::move(file)) {}

Picture& Texture::Edit(PixelRegion region) {
    Pixels();
    // Must follow Pixels(), which may still need the file to read from.
    source.clear();
    MarkChanged(region);
    return picture;
}

void Texture::MarkChanged(PixelRegion region) {
    region = {glm::max(region.min, 0), glm::min(region.max, size)};
    if (region.IsEmpty()) return;
    opacity.reset();
    // An empty region has to be replaced, not widened, or its corner at (0, 0) would be drawn into
    // the union.
    if (changed.IsEmpty()) changed = region;
    changed = {glm::min(changed.min, region.min), glm::max(changed.max, region.max)};
}

void Texture::Set(Picture replacement) {
    AwaitReading();
    source.clear();
    picture = std::move(replacement);
    size = picture.size;
    changed = {IVec2(0), size};
    opacity.reset();
}

PixelRegion Texture::TakeChanges() {
    return std::exchange(changed, {});
}

void Texture::ReleasePixels() {
    AwaitReading();
    // Edited pixels have no file to come back from, and pending changes have still to be sent, so
    // both are kept.
    if (!source.empty() && changed.IsEmpty()) picture = {};
}

void Texture::ReadAhead(std::function<void(const Picture&)> then) {
    AwaitReading();
    reading = Job([this, then = std::move(then)] {
        if (picture.pixels.empty() && !source.empty()) picture = ReadPng(source);
        then(picture);
    });
}

void Texture::AwaitReading() const {
    reading.Complete();
}

CoverageTexture::CoverageTexture(IVec2 size, Sampling sampling)
    : Texture(glm::max(size, 1)), coverage(static_cast<std::size_t>(Size().x * Size().y)) {
    this->sampling = sampling;
    // The base constructor that takes a size leaves nothing marked, so the first upload has to be
    // asked for here.
    MarkChanged({IVec2(0), Size()});
}

std::span<std::uint8_t> CoverageTexture::EditCoverage(PixelRegion region) {
    MarkChanged(region);
    return coverage;
}

}  // namespace Engine
