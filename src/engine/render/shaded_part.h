#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace Engine {

/// A rectangle of a view, from -1 to 1 across and up.
struct ViewRect {
    Vec2 min{-1};
    Vec2 max{1};

    bool IsWhole() const { return min == Vec2(-1) && max == Vec2(1); }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
    ViewRect Joined(const ViewRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const ViewRect&) const = default;
};

/// Where a large receiver reads the shadow map: a few rectangles of the view, which may overlap. The whole view unless
/// made from none and added to.
class ShadedRects {
public:
    static constexpr std::size_t kMost = 3;

    ShadedRects() = default;
    static ShadedRects None() { return ShadedRects(0); }

    /// Joins the two that would make the smallest rectangle where there would be more than `kMost`.
    void Add(const ViewRect& rect);
    std::span<const ViewRect> Parts() const { return {rects.data(), count}; }
    bool IsEmpty() const { return count == 0; }
    bool IsWhole() const { return count == 1 && rects[0].IsWhole(); }
    /// Of them all, counting what they share more than once.
    float Area() const;
    bool operator==(const ShadedRects& other) const { return std::ranges::equal(Parts(), other.Parts()); }

private:
    explicit ShadedRects(std::size_t count) : count(count) {}

    std::array<ViewRect, kMost + 1> rects{};
    std::size_t count = 1;
};

/// The rectangle of a view that holds every point of the box `local`, placed in the sun's picture by `localToSun`,
/// that lies within the rectangle of `shadow` across and up and beyond its nearest point: where the shadow of what
/// `shadow` holds can fall on the box. Nothing where no point does; the whole view where some lie behind the eye.
std::optional<ViewRect> ShadedPart(const Bounds& local, const Mat4& localToSun, const Bounds& shadow,
                                   const Mat4& sunToView);

/// The rectangle of a view that a box, placed by `localToView`, covers; the whole view where it reaches behind the eye.
ViewRect CoveredPart(const Bounds& local, const Mat4& localToView);

}  // namespace Engine
