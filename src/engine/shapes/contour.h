#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Engine::Shapes {

/// A corner of a flat outline, rounded off with `radius` as far as its two edges allow.
struct Corner {
    Vec2 position{0};
    float radius = 0;
};

/// A point of an outline that is ready to be swept. A crease is two points in one place with different normals.
struct ContourPoint {
    Vec2 position{0};
    Vec2 normal{1, 0};
    Vec2 miter{1, 0};  ///< Moving against it by one moves both edges of the corner in by one.
    float radius = 0;  ///< How far the point can move in before its corner turns sharp.

    Vec2 Inset(float distance) const;
};

/// Runs anticlockwise: the outside is on its right.
using Contour = std::vector<ContourPoint>;

/// How many pieces a quarter circle of `radius` deserves on a shape `extent` across.
int QuarterSteps(float radius, float extent, float detail);

/// Rounds the corners, given in either direction. Slight unrounded corners shade smoothly, others are creases.
/// A closed contour ends by repeating its first point.
Contour RoundCorners(std::vector<Corner> corners, bool closed, float detail);

/// Part of a circle, anticlockwise from `from` to `to` degrees.
Contour Arc(Vec2 center, float radius, float from, float to, int steps);

/// Anticlockwise triangles that fill an anticlockwise polygon, concave or not. Repeated points are skipped.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon);

}  // namespace Engine::Shapes
