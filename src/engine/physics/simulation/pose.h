/*
 * Carries places and rotations between the engine's types and Bullet's, and chains them:
 * `b.Inverted() * a` is `a` as seen from `b`.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/object.h"

// The inside of physics, over Bullet. Nothing outside engine/physics includes this folder.
namespace Engine::Simulation {

/// A place and a rotation, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }

    Vec3 operator*(Vec3 local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    // The inverse undoes the move before the turn, so the position is turned too: (1, 0, 0) with a
    // quarter turn about z gives (0, 1, 0).
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    // Bullet takes w last, `Quat` takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Bullet keeps a matrix, and the quaternion drawn from it carries rounding that would
    // otherwise build up.
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

}  // namespace Engine::Simulation
