#include "engine/ui/opacity.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace Engine {

namespace {

/// How far around a texel filtering may read: a blend of the four nearest, from mipmaps down to the third level.
constexpr int kReach = 8;
/// Shrunk further than this, the mipmaps that the interface leans to would come from below the third level.
constexpr float kMostTexelsPerPixel = 6;

using TexelBox = std::array<int, 4>;  // Left, bottom, right, top: the last two are past the end.

}  // namespace

/// Which texels lie `kReach` or more from any that is not fully opaque, and the answers already given.
struct TextureOpacity {
    explicit TextureOpacity(const Picture& picture);

    bool Safe(int x, int y) const { return safe[static_cast<std::size_t>(y) * size.x + x] != 0; }
    /// The largest box within `box` that peeling unsafe edges away leaves, which may be empty.
    TexelBox Peel(TexelBox box) const;

    IVec2 size;
    std::vector<std::uint8_t> safe;
    std::map<TexelBox, TexelBox> peeled;
};

TextureOpacity::TextureOpacity(const Picture& picture) : size(picture.size), safe(picture.pixels.size()) {
    // Counts of texels that are not opaque, along each row and then across the rows, give the reach in two passes.
    const auto within = [](const std::vector<int>& counts, int from, int to) {
        return counts[static_cast<std::size_t>(to)] - counts[static_cast<std::size_t>(from)];
    };
    std::vector<std::uint8_t> rowClear(picture.pixels.size());
    std::vector<int> counts;
    for (int y = 0; y < size.y; ++y) {
        counts.assign(1, 0);
        for (int x = 0; x < size.x; ++x) counts.push_back(counts.back() + (picture.At(x, y).a < 255 ? 1 : 0));
        for (int x = 0; x < size.x; ++x) {
            const bool clear = within(counts, std::max(0, x - kReach), std::min(size.x, x + kReach + 1)) == 0;
            rowClear[static_cast<std::size_t>(y) * size.x + x] = clear ? 1 : 0;
        }
    }
    for (int x = 0; x < size.x; ++x) {
        counts.assign(1, 0);
        for (int y = 0; y < size.y; ++y)
            counts.push_back(counts.back() + 1 - rowClear[static_cast<std::size_t>(y) * size.x + x]);
        for (int y = 0; y < size.y; ++y) {
            const bool clear = within(counts, std::max(0, y - kReach), std::min(size.y, y + kReach + 1)) == 0;
            safe[static_cast<std::size_t>(y) * size.x + x] = clear ? 1 : 0;
        }
    }
}

TexelBox TextureOpacity::Peel(TexelBox box) const {
    auto& [left, bottom, right, top] = box;
    // The share of a side's texels that are unsafe: the worst side goes first, so that a thin unsafe rim along one side
    // takes nothing of the others.
    const auto column = [&](int x) {
        int unsafe = 0;
        for (int y = bottom; y < top; ++y) unsafe += Safe(x, y) ? 0 : 1;
        return static_cast<float>(unsafe) / static_cast<float>(top - bottom);
    };
    const auto row = [&](int y) {
        int unsafe = 0;
        for (int x = left; x < right; ++x) unsafe += Safe(x, y) ? 0 : 1;
        return static_cast<float>(unsafe) / static_cast<float>(right - left);
    };
    while (left < right && bottom < top) {
        const std::array sides{column(left), row(bottom), column(right - 1), row(top - 1)};
        const auto worst = std::max_element(sides.begin(), sides.end());
        if (*worst == 0) return box;
        const std::array peel{&left, &bottom, &right, &top};
        *peel[static_cast<std::size_t>(worst - sides.begin())] += worst - sides.begin() < 2 ? 1 : -1;
    }
    return {0, 0, 0, 0};
}

std::optional<Area> OpaquePart(Texture& texture, Area uv, float texelsPerPixel) {
    if (texture.sampling.repeat) return std::nullopt;
    if (texture.sampling.mipmaps && !(texelsPerPixel <= kMostTexelsPerPixel)) return std::nullopt;
    // Learnt once, before the picture first reaches the graphics card, which may leave it there alone.
    if (!texture.opacity) {
        const Picture& picture = texture.Pixels();
        if (picture.pixels.empty()) return std::nullopt;
        texture.opacity = std::make_shared<TextureOpacity>(picture);
    }
    TextureOpacity& opacity = *texture.opacity;

    const Vec2 texels(texture.Size());
    const Vec2 low = glm::clamp(glm::min(uv.origin, uv.End()), 0.0f, 1.0f) * texels;
    const Vec2 high = glm::clamp(glm::max(uv.origin, uv.End()), 0.0f, 1.0f) * texels;
    const TexelBox touched{static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
                           static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
    auto [found, isNew] = opacity.peeled.try_emplace(touched);
    if (isNew) found->second = opacity.Peel(touched);
    const auto [left, bottom, right, top] = found->second;
    if (left >= right || bottom >= top) return std::nullopt;

    const Vec2 from = glm::max(low, Vec2(left, bottom)) / texels;
    const Vec2 to = glm::min(high, Vec2(right, top)) / texels;
    return Area{from, to - from};
}

}  // namespace Engine
