/*
 * Collects triangles in shared vertex and index lists, and splits the indices into batches
 * wherever the texture or the clip changes. Whatever adds triangles calls `Begin` first, which
 * opens or extends a batch and stores the corners, and then pushes exactly as many indices as it
 * announced. Covers are kept in a list of their own.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

/// The rectangle that `a` and `b` make together, where they share a whole side: within a thousandth of a unit.
std::optional<Area> Joined(const Area& a, const Area& b) {
    const auto near = [](float x, float y) { return std::abs(x - y) <= 1e-3f; };
    for (int along = 0; along < 2; ++along) {
        const int across = 1 - along;
        if (!near(a.origin[across], b.origin[across]) || !near(a.size[across], b.size[across])) continue;
        // Side by side along this axis, the lower must end where the higher begins: 0 to 10 and 10
        // to 25 make 0 to 25.
        const Area& low = a.origin[along] <= b.origin[along] ? a : b;
        const Area& high = &low == &a ? b : a;
        if (!near(low.End()[along], high.origin[along])) continue;
        Area joined = low;
        joined.size[along] = high.End()[along] - low.origin[along];
        return joined;
    }
    return std::nullopt;
}

}  // namespace

void Overlay::AddCover(Area area) {
    covers.push_back(area);
    // A sliced image adds its pieces row by row: each row joins up, and then the rows.
    while (covers.size() >= 2) {
        // Take two rows of two pieces, each 10 by 10: the first row becomes 20 by 10, the third
        // piece fits nothing, the fourth completes the second row, and one more pass joins both
        // rows to 20 by 20.
        const std::optional<Area> joined = Joined(covers[covers.size() - 2], covers.back());
        if (!joined) break;
        covers.pop_back();
        covers.back() = *joined;
    }
}

void Overlay::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    covers.clear();
    layers.clear();
    clip.reset();
}

void Overlay::Append(const Overlay& other, Vec2 offset) {
    // `Begin` reads `clip`, so it is set for each batch in turn; the outer one is put back before
    // the covers are cut by it.
    const std::optional<Area> outer = clip;
    std::vector<OverlayVertex> corners;
    for (const Batch& batch : other.batches) {
        const auto from = other.indices.begin() + batch.firstIndex;
        // Only the span of corners that the batch uses is copied. With indices 8 to 11 and 20
        // vertices here already, `base` is 20 and index 9 becomes 21. `Add` and `AddFan` turn away
        // empty input, so there is an index to find.
        const auto [lowest, highest] = std::minmax_element(from, from + batch.indexCount);
        corners.assign(other.vertices.begin() + *lowest, other.vertices.begin() + *highest + 1);
        for (OverlayVertex& corner : corners) corner.position += offset;
        if (batch.clip) {
            const Area moved{batch.clip->origin + offset, batch.clip->size};
            clip = outer ? Overlap(*outer, moved) : moved;
        } else {
            clip = outer;
        }
        const std::uint32_t base = Begin(batch.texture, corners, batch.indexCount);
        for (auto index = from; index != from + batch.indexCount; ++index) indices.push_back(base + *index - *lowest);
    }
    clip = outer;
    AppendCovers(other, offset);
    for (const Layer& layer : other.layers) layers.push_back(layer);
}

void Overlay::AppendCovers(const Overlay& other, Vec2 offset) {
    for (const Area& cover : other.covers) {
        const Area moved{cover.origin + offset, cover.size};
        const Area seen = clip ? Overlap(*clip, moved) : moved;
        if (seen.size.x > 0 && seen.size.y > 0) AddCover(seen);
    }
}

void Overlay::Add(const TexturePtr& texture, std::span<const OverlayVertex> corners,
                  std::span<const std::uint32_t> triangles) {
    if (triangles.empty()) return;
    const std::uint32_t base = Begin(texture, corners, triangles.size());
    for (const std::uint32_t index : triangles) indices.push_back(base + index);
}

void Overlay::AddFan(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
    if (corners.size() < 3) return;
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3, which is (4 - 2) * 3 = 6 indices.
    const std::uint32_t base = Begin(texture, corners, (corners.size() - 2) * 3);
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {base, base + i - 1, base + i});
}

void Overlay::AddRectangle(const TexturePtr& texture, Area area, Color color, Area uv) {
    const auto corner = [&](Vec2 at) {
        return OverlayVertex{area.origin + area.size * at, uv.origin + uv.size * at, Pack(color)};
    };
    AddFan(texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

std::uint32_t Overlay::Begin(const TexturePtr& texture, std::span<const OverlayVertex> corners,
                             std::size_t indexCount) {
    // Only the last batch can grow: joining an earlier one would change the order in which
    // triangles are painted.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size()), 0});
    }
    batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    return base;
}

}  // namespace Engine
