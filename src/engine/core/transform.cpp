/*
 * Works out world poses only when they are read. A setter stores the local value and marks
 * everything below as stale; the next read of Matrix rebuilds the pose from the parent's.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace Engine {

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    ++localRevision;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    ++localRevision;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    ++localRevision;
    Invalidate();
}

Quat Transform::Rotation() const {
    // Called for its effect: it brings worldRotation up to date.
    Matrix();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    const Mat4& m = Matrix();
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

const Mat4& Transform::Matrix() const {
    if (!stale) return matrix;
    matrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // Asking the parent refreshes it first, so a fresh transform never hangs below a stale
        // one. Invalidate relies on this when it stops early.
        matrix = parent->Matrix() * matrix;
        worldRotation = parent->Rotation() * localRotation;
    }
    stale = false;
    ++revision;
    return matrix;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Mat3 axes(Matrix());
    // Something scaled to nothing, as a panel about to pop up is, has no inside to find the point in.
    if (std::abs(glm::determinant(axes)) < 1e-24f) return kZero;
    return glm::inverse(axes) * (world - Position());
}

std::uint32_t Transform::PoseRevision() const {
    // The number grows only on a rebuild, so a pending one has to happen first. Several moves
    // between two reads count as one.
    Matrix();
    return revision;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (stale) return;
    stale = true;
    for (Object* child : children) child->Invalidate();
}

}  // namespace Engine
