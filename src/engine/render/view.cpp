/*
 * Converts between world, picture and clip space for a left-handed lens, and tests boxes against
 * what it shows. HalfSizeAt gives the size of the picture at a depth, and the projections and rays
 * all rest on it. Frustum takes its planes from WorldToClip, so culling agrees with drawing.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

Vec2 View::HalfSizeAt(float depth) const {
    const float height = lens.orthographic ? lens.orthographicSize : depth * std::tan(Radians(lens.fieldOfView) / 2);
    return {height * aspect, height};
}

Mat4 View::WorldToClip() const {
    const Vec2 half = HalfSizeAt(lens.nearClip);
    const Mat4 projection = lens.orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
    const Quat back = Inverse(rotation);
    return projection * Compose(back * -position, back, kOne);
}

Vec3 View::Project(Vec3 world) const {
    const Vec3 local = Inverse(rotation) * (world - position);
    const Vec2 half = HalfSizeAt(local.z);
    // The picture has no size at depth 0 of a perspective lens, so the centre stands in for a
    // division by zero.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 View::Unproject(Vec3 point) const {
    return position + rotation * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Ray View::RayThrough(Vec2 point) const {
    const Vec3 direction = lens.orthographic ? kForward : Vec3((point * 2.0f - 1.0f) * HalfSizeAt(1), 1);
    return {Unproject({point, lens.nearClip}), rotation * Normalized(direction)};
}

Frustum::Frustum(const View& view) {
    const Mat4 rows = glm::transpose(view.WorldToClip());
    // A point is inside where -w <= x <= w, and likewise for y and z, so each sum or difference
    // with the w row is a plane that is positive inside.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 reach = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the box's corner furthest along the plane's normal. Just the sign matters, so the
        // planes need no normalizing.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
    });
}

}  // namespace Engine
