#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace Engine {

/// A rectangle of a view, from -1 to 1 across and up.
struct ViewRect {
    Vec2 min{-1};
    Vec2 max{1};

    bool IsWhole() const { return min == Vec2(-1) && max == Vec2(1); }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
    bool operator==(const ViewRect&) const = default;
};

/// The rectangle of a view that holds every point of the box `local`, placed in the sun's picture by `localToSun`,
/// that lies within the rectangle of `shadow` across and up and beyond its nearest point: where the shadow of what
/// `shadow` holds can fall on the box. Nothing where no point does; the whole view where some lie behind the eye.
std::optional<ViewRect> ShadedPart(const Bounds& local, const Mat4& localToSun, const Bounds& shadow,
                                   const Mat4& sunToView);

/// The rectangle of a view that a box, placed by `localToView`, covers; the whole view where it reaches behind the eye.
ViewRect CoveredPart(const Bounds& local, const Mat4& localToView);

}  // namespace Engine
