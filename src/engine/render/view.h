#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace Engine {

/// How a camera projects what is in front of it.
struct Lens {
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that an orthographic lens shows.
};

/// A lens at a place in the world. Its picture runs from (0, 0) at the bottom left to (1, 1).
struct View {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Lens lens;
    float aspect = 1;  ///< Width over height.

    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }

    /// Half the width and height that the picture covers at `depth` in front of the lens.
    Vec2 HalfSizeAt(float depth) const;
    Mat4 WorldToClip() const;
    /// The place in the picture, with the depth in front of the lens as z.
    Vec3 Project(Vec3 world) const;
    /// The reverse of `Project`.
    Vec3 Unproject(Vec3 point) const;
    /// Starts on the near plane.
    Ray RayThrough(Vec2 point) const;
};

/// The space that a view shows.
class Frustum {
public:
    explicit Frustum(const View& view);

    /// False only for a box that is surely out of sight.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Engine
