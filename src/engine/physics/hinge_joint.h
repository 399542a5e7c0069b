#pragma once

#include "engine/physics/body.h"

namespace Engine {

namespace Simulation {
class Hinge;
}

/// Lets its object's body only turn about one axis of another body. The two do not collide. They are joined as they
/// stand when the joint is enabled. The template key is "hinge".
class HingeJoint : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    Ref<Body> connectedBody;  ///< By default the nearest body above, or else the world.
    Vec3 anchor{0};           ///< In the object's own space, like the axis.
    Vec3 axis{1, 0, 0};
    Vec3 connectedAnchor{0};          ///< In the connected body's space.
    bool autoConnectedAnchor = true;  ///< Joining sets `connectedAnchor` to where `anchor` is then.

    bool useMotor = false;
    float motorSpeed = 0;  ///< Degrees a second, in the sense of `AngleAxis`.
    float motorForce = 0;  ///< The most torque that the motor gives.

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Simulation::Hinge> hinge;
};

}  // namespace Engine
