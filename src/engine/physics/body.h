#pragma once

#include "engine/core/component.h"

namespace Engine {

namespace Simulation {
class Mover;
}

enum class ForceMode {
    Force,          ///< Acts for one step.
    Acceleration,   ///< The same, whatever the mass.
    Impulse,        ///< Acts at once.
    VelocityChange  ///< The same, whatever the mass.
};

/// A choice of the world's axes. In data, a text such as "xz".
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
};

inline constexpr Axes kAllAxes{true, true, true};
void Read(const Data& data, Axes& axes);

/// What a body is like. Any of it may be changed at any time.
struct BodySettings {
    float mass = 1;
    float drag = 0;  ///< The share of its speed that it loses in a second.
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;  ///< Radians a second.
    bool useGravity = true;
    bool interpolate = true;  ///< Between steps, the transform moves smoothly from one step's pose to the next.
    bool continuous = false;  ///< For small, fast things that must not pass through walls.
    Axes freezePosition;
    Axes freezeRotation;
    std::optional<Vec3> centerOfMass;  ///< In the object's space; by default the middle of its colliders.
};

/// Moves its object by forces and contacts, with the colliders on and below it as its shape. Rules may still move the
/// object or its parents: the body is carried along and keeps its velocity. The template key is "body".
class Body : public Component, public BodySettings {
public:
    Body();
    ~Body() override;

    bool IsKinematic() const { return kinematic; }
    /// A kinematic body goes only where it is put. Becoming one ends its motion.
    void SetKinematic(bool on);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Sets both velocities to zero.
    void Stop();

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Along the object's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (never, if that is 0). `lift` lowers the centre.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// The pose of the last step, which the transform trails between steps.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Arrives with the next step, smoothly drawn. A kinematic body pushes others at the speed that takes.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation::Mover;

    bool kinematic = false;
    std::unique_ptr<Simulation::Mover> mover;
};

}  // namespace Engine
