/*
 * Holds the settings of a hinge between two bodies, and adds its `Simulation::Hinge` to the space
 * while enabled.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/core/binder.h"
#include "engine/physics/simulation/space.h"

namespace Engine {

HingeJoint::HingeJoint() : hinge(std::make_unique<Simulation::Hinge>(*this)) {}
HingeJoint::~HingeJoint() = default;

void HingeJoint::Bind(Binder& settings) {
    // The joint needs a body to turn, so an object without one gets it here.
    Self().GetOrAdd<Body>();
    // Linked only if the key is given, so that otherwise the default connection applies.
    if (settings.Take("connectedBody")) settings.Link("connectedBody", connectedBody);
    settings.Value("anchor", anchor);
    settings.Value("axis", axis);
    settings.Value("motor", useMotor);
    settings.Value("speed", motorSpeed);
    settings.Value("force", motorForce);
}

void HingeJoint::OnEnable() {
    Simulation::Space::Get().Add(*hinge);
}

void HingeJoint::OnDisable() {
    Simulation::Space::Get().Remove(*hinge);
}

}  // namespace Engine
