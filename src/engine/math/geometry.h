#pragma once

#include <limits>

#include "engine/math/math.h"

namespace Engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle by its bottom-left corner and its size.
struct Area {
    Vec2 origin{0};
    Vec2 size{0};

    Vec2 End() const { return origin + size; }
    Vec2 Center() const { return origin + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= origin.x && p.y >= origin.y && p.x <= End().x && p.y <= End().y; }
    bool operator==(const Area&) const = default;
};

/// Has no size where the two do not meet.
inline Area Overlap(Area a, Area b) {
    const Vec2 origin = glm::max(a.origin, b.origin);
    return {origin, glm::max(glm::min(a.End(), b.End()) - origin, 0.0f)};
}

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 reach =
            Mat3(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))) * Size();
        return {center - reach * 0.5f, center + reach * 0.5f};
    }
};

}  // namespace Engine
