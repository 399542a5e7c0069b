#include "engine/render/sky_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {
namespace {

/// How far beyond a row, in pixels, its outline is looked at, so that the rasteriser placing corners on its own grid
/// cannot leave a pixel of the row unfilled.
constexpr float kRowSlack = 0.25f;

/// The corners of a mesh that is one triangle, or two that make a flat, convex quad, in order around it, winding as
/// its first triangle does.
std::optional<std::vector<Vec3>> ConvexOutline(const MeshData& data) {
    const auto at = [&](std::size_t i) { return data.vertices[data.indices[i]].position; };
    if (data.indices.size() == 3) return std::vector{at(0), at(1), at(2)};
    if (data.indices.size() != 6) return std::nullopt;
    const std::array<Vec3, 3> first{at(0), at(1), at(2)}, second{at(3), at(4), at(5)};
    const auto shares = [&](const Vec3& corner) { return std::ranges::find(second, corner) != second.end(); };
    const auto own = std::ranges::find_if_not(first, shares);
    const auto other =
        std::ranges::find_if_not(second, [&](const Vec3& c) { return std::ranges::find(first, c) != first.end(); });
    if (own == first.end() || other == second.end() || std::ranges::count_if(first, shares) != 2) return std::nullopt;
    // Around the first triangle from its own corner, then across the shared edge to the second's.
    const auto index = static_cast<std::size_t>(own - first.begin());
    const Vec3 u = *own, s0 = first[(index + 1) % 3], s1 = first[(index + 2) % 3], v = *other;
    const Vec3 normal = glm::cross(s0 - u, s1 - u);
    const float size = glm::length(normal);
    if (size <= 0) return std::nullopt;
    // Flat, and each diagonal parts the other's ends.
    const bool flat = std::abs(glm::dot(v - u, normal)) <= 1e-4f * size * glm::length(v - u);
    const auto side = [&](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    const bool convex = side(s0, s1, u) * side(s0, s1, v) < 0 && side(u, v, s0) * side(u, v, s1) < 0;
    if (!flat || !convex) return std::nullopt;
    return std::vector{u, s0, v, s1};
}

/// Keeps the part of a convex outline in clip space where `inside` is not negative.
std::vector<Vec4> Cut(const std::vector<Vec4>& outline, float (*inside)(const Vec4&)) {
    std::vector<Vec4> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec4& from = outline[i];
        const Vec4& to = outline[(i + 1) % outline.size()];
        const float a = inside(from), b = inside(to);
        if (a >= 0) kept.push_back(from);
        if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

/// Whether the convex outline holds the whole line at height `y` from `left` to `right`.
bool Spans(const std::vector<Vec2>& outline, float y, float left, float right) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (from.y > to.y) std::swap(from, to);
        if (y < from.y || y > to.y || from.y == to.y) continue;
        const float x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return low <= left && high >= right;
}

}  // namespace

PixelRegion SkyRows(std::span<const DrawItem> opaque, const Mat4& worldToClip, PixelRegion region, PixelRegion drawn) {
    if (drawn.IsEmpty()) return {};
    std::vector<bool> filled(static_cast<std::size_t>(drawn.Size().y), false);
    // Every pixel's centre from side to side, and one more pixel each way.
    const float left = static_cast<float>(drawn.min.x) - 0.5f, right = static_cast<float>(drawn.max.x) + 0.5f;
    for (const DrawItem& item : opaque) {
        const Material& material = *item.material;
        if (material.blend != Blend::Opaque || material.decal) continue;
        const std::optional<std::vector<Vec3>> corners = ConvexOutline(item.mesh->Geometry());
        if (!corners) continue;
        std::vector<Vec4> clip;
        for (const Vec3& corner : *corners) clip.push_back(worldToClip * item.matrix * Vec4(corner, 1));
        // Only the near and far planes cut what the rasteriser fills; the sides only frame it.
        clip = Cut(clip, [](const Vec4& p) { return p.z + p.w; });
        clip = Cut(clip, [](const Vec4& p) { return p.w - p.z; });
        if (clip.size() < 3) continue;
        std::vector<Vec2> window;
        float area = 0;
        for (const Vec4& p : clip) {
            window.push_back(Vec2(region.min) + (Vec2(p) / p.w * 0.5f + 0.5f) * Vec2(region.Size()));
        }
        for (std::size_t i = 0; i < window.size(); ++i) {
            const Vec2 a = window[i], b = window[(i + 1) % window.size()];
            area += a.x * b.y - b.x * a.y;
        }
        // Front faces wind clockwise, the other way where the item is mirrored.
        const bool front = glm::determinant(Mat3(item.matrix)) >= 0 ? area < 0 : area > 0;
        if (!front && !material.twoSided) continue;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vec2& p : window) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        if (low.x > left || high.x < right) continue;
        const int first = std::max(drawn.min.y, static_cast<int>(std::ceil(low.y + kRowSlack)));
        const int end = std::min(drawn.max.y, static_cast<int>(std::floor(high.y - kRowSlack)));
        for (int row = first; row < end; ++row) {
            auto&& done = filled[static_cast<std::size_t>(row - drawn.min.y)];
            if (done) continue;
            // Convex, so holding the line just below the row and the one just above holds the row between.
            const float bottom = static_cast<float>(row) - kRowSlack, top = static_cast<float>(row + 1) + kRowSlack;
            done = Spans(window, bottom, left, right) && Spans(window, top, left, right);
        }
    }
    const auto open = [](bool done) { return !done; };
    const auto lowest = std::ranges::find_if(filled, open);
    if (lowest == filled.end()) return {};
    const auto highest = std::ranges::find_if(filled.rbegin(), filled.rend(), open);
    const int from = drawn.min.y + static_cast<int>(lowest - filled.begin());
    const int to = drawn.max.y - static_cast<int>(highest - filled.rbegin());
    return {{drawn.min.x, from}, {drawn.max.x, to}};
}

}  // namespace Engine
