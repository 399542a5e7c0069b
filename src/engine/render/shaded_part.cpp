/*
 * Finds which rectangle of a view a box covers, or where a shadow can fall on it, and keeps a
 * short list of such rectangles. `ShadedPart` describes the shaded region by half-spaces in the
 * sun's picture, finds its corners, and hands them to `Framing`, as `CoveredPart` does with a
 * box's own corners. Where a sound answer can't be computed, the result is the whole view, which
 * leaves nothing out.
 */
#include "engine/render/shaded_part.h"

#include <array>
#include <span>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

/// The points `p` with `dot(normal, p) <= reach`.
struct HalfSpace {
    Vec3 normal;
    float reach;
};

/// Where a view's picture of these points lies, or the whole view if one is behind the eye.
ViewRect Framing(std::span<const Vec3> points, const Mat4& toView) {
    // Starts inside out, so that the first point sets both ends.
    ViewRect rect{Vec2(1), Vec2(-1)};
    for (const Vec3& point : points) {
        const Vec4 clip = toView * Vec4(point, 1);
        // Dividing by a `w` near zero or below would throw the point far off or mirror it.
        if (clip.w < 1e-3f) return {};
        const Vec2 seen = Vec2(clip) / clip.w;
        rect = {glm::min(rect.min, seen), glm::max(rect.max, seen)};
    }
    // Points wholly off one side give a rectangle without area: 1.5 to 2 across becomes 1 to 1.
    return {glm::clamp(rect.min, Vec2(-1), Vec2(1)), glm::clamp(rect.max, Vec2(-1), Vec2(1))};
}

std::array<Vec3, 8> Corners(const Bounds& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    }
    return corners;
}

}  // namespace

void ShadedRects::Add(const ViewRect& rect) {
    rects[count++] = rect;
    // `rects` has one place more than `kMost`, so the new one fits until two are joined.
    if (count <= kMost) return;
    std::size_t bestA = 0, bestB = 1;
    float best = rects[0].Joined(rects[1]).Area();
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = a + 1; b < count; ++b) {
            const float joined = rects[a].Joined(rects[b]).Area();
            if (joined < best) std::tie(best, bestA, bestB) = std::tuple(joined, a, b);
        }
    }
    rects[bestA] = rects[bestA].Joined(rects[bestB]);
    // The last fills the gap. `bestB` is above `bestA`, so the joined one is never overwritten.
    rects[bestB] = rects[--count];
}

float ShadedRects::Area() const {
    float area = 0;
    for (const ViewRect& rect : Parts()) area += rect.Area();
    return area;
}

std::optional<ViewRect> ShadedPart(const Bounds& local, const Mat4& localToSun, const Bounds& shadow,
                                   const Mat4& sunToView) {
    if (local.IsEmpty() || shadow.IsEmpty()) return std::nullopt;
    if (std::abs(glm::determinant(Mat3(localToSun))) < 1e-12f) return ViewRect{};
    // The region is the meeting of half-spaces, in the sun's picture: six of the box, five of the shadow.
    const Mat4 sunToLocal = glm::inverse(localToSun);
    std::vector<HalfSpace> sides;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 row(sunToLocal[0][axis], sunToLocal[1][axis], sunToLocal[2][axis]);
        const float offset = sunToLocal[3][axis];
        // With an offset of 2 and a box from 1 to 5, the reaches are 3 and 1: `dot(row, p)` runs
        // from -1 to 3.
        sides.push_back({row, local.max[axis] - offset});
        sides.push_back({-row, offset - local.min[axis]});
    }
    for (int axis = 0; axis < 2; ++axis) {
        Vec3 along(0);
        along[axis] = 1;
        sides.push_back({along, shadow.max[axis]});
        sides.push_back({-along, -shadow.min[axis]});
    }
    // No side bounds the far end, since a shadow goes on beyond what casts it.
    sides.push_back({{0, 0, -1}, -shadow.min.z});

    // A convex region is framed by its corners, each where three of its sides meet.
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        for (std::size_t j = i + 1; j < sides.size(); ++j) {
            for (std::size_t k = j + 1; k < sides.size(); ++k) {
                const Mat3 normals = glm::transpose(Mat3(sides[i].normal, sides[j].normal, sides[k].normal));
                // Sides that are parallel, or nearly, meet in no single point.
                if (std::abs(glm::determinant(normals)) < 1e-9f) continue;
                const Vec3 corner = glm::inverse(normals) * Vec3(sides[i].reach, sides[j].reach, sides[k].reach);
                const bool inside = std::ranges::all_of(sides, [&](const HalfSpace& side) {
                    // Rounding may put a corner just outside the very sides that made it. The
                    // slack grows with the reach: about 0.01 at 100.
                    return glm::dot(side.normal, corner) <= side.reach + 1e-4f * (1 + std::abs(side.reach));
                });
                if (inside) corners.push_back(corner);
            }
        }
    }
    if (corners.empty()) return std::nullopt;
    return Framing(corners, sunToView);
}

ViewRect CoveredPart(const Bounds& local, const Mat4& localToView) {
    // Unlike in `ShadedPart`, an empty box gives the whole view.
    if (local.IsEmpty()) return {};
    return Framing(Corners(local), localToView);
}

}  // namespace Engine
