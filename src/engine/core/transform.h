#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace Engine {

class Object;

/// An object's place in the tree and in space. "Local" is relative to the parent; the rest is in the world.
class Transform : public Owner {
public:
    Object* Parent() const { return parent; }
    /// Take a copy before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return children; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a parent is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Moves along the object's own axes, whatever its scale.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    /// From local space to the world.
    const Mat4& Matrix() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs whenever this object or one above it has moved.
    std::uint32_t PoseRevision() const;
    /// Differs whenever this object has moved within its parent.
    std::uint32_t LocalRevision() const { return localRevision; }

protected:
    void Invalidate();

    Object* parent = nullptr;
    std::vector<Object*> children;

private:
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 matrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable std::uint32_t revision = 0;
    std::uint32_t localRevision = 0;
    mutable bool stale = true;
};

}  // namespace Engine
