/*
 * Ties a body to another body or to the world with a Bullet hinge. `BeforeStep` tries `Join` until
 * the bodies it needs are live, then renews frames and motor before the step. The frames are kept
 * relative to the objects and converted to the centres of mass each time. After `Release`, the
 * next `BeforeStep` joins anew.
 */
#include "engine/physics/simulation/hinge.h"

#include "engine/physics/simulation/space.h"

namespace Engine::Simulation {
namespace {

constexpr int kIterations = 30;  ///< A chain of joined bodies needs more of them than loose contacts do.

}  // namespace

void Hinge::Join() {
    Object& object = joint.Self();
    Body* body = object.Get<Body>();
    Body* connected = joint.connectedBody ? joint.connectedBody.Get() : NearestBody(object.Parent());
    // A named body that is not live yet makes the hinge wait, instead of being tied to the world.
    if (!body || !body->IsLive() || (connected && !connected->IsLive())) return;
    own = &Mover::Of(*body);
    other = connected ? &Mover::Of(*connected) : nullptr;

    const Vec3 axis = Normalized(joint.axis);
    // For an axis close to vertical, such as (0, 1, 0), `kUp` would be parallel to it and leave
    // the rotation undefined, so `kRight` takes its place.
    ownFrame = {joint.anchor * object.WorldScale(), LookRotation(axis, std::abs(axis.y) < 0.9f ? kUp : kRight)};
    otherFrame = (other ? other->Destination().Inverted() : Pose{}) * own->Destination() * ownFrame;
    const Vec3 scale = connected ? connected->Self().WorldScale() : kOne;
    // Anchors are kept unscaled: at a scale of 2, a position of 4 is stored as 2, and the next
    // line makes it 4 again. A given anchor replaces the position but not the rotation.
    if (joint.autoConnectedAnchor) joint.connectedAnchor = otherFrame.position / scale;
    otherFrame.position = joint.connectedAnchor * scale;

    btRigidBody& base = other ? other->actor.rigid : btTypedConstraint::getFixedBody();
    constraint = std::make_unique<btHingeConstraint>(own->actor.rigid, base, ToBullet(ownFrame), ToBullet(otherFrame));
    constraint->setOverrideNumSolverIterations(kIterations);
    // `true` stops the two joined bodies from colliding with each other.
    Space::Get().world.addConstraint(constraint.get(), true);
}

// Before the join, this picks the partner in the same way as `Join`.
bool Hinge::Involves(const Mover& mover) const {
    if (constraint) return own == &mover || other == &mover;
    const Object& object = joint.Self();
    const Body* connected = joint.connectedBody ? joint.connectedBody.Get() : NearestBody(object.Parent());
    return &mover.body.Self() == &object || connected == &mover.body;
}

void Hinge::BeforeStep(float seconds) {
    if (!constraint) Join();
    if (!constraint) return;
    // A new shape moves a body's centre of mass, which Bullet measures from.
    constraint->getAFrame() = ToBullet(own->actor.massFrame.Inverted() * ownFrame);
    constraint->getBFrame() = ToBullet(other ? other->actor.massFrame.Inverted() * otherFrame : otherFrame);
    // Bullet limits the motor by impulse: a force of 50 over 0.02 seconds allows 1.
    constraint->enableAngularMotor(joint.useMotor, Radians(joint.motorSpeed), joint.motorForce * seconds);
    if (joint.useMotor) own->actor.rigid.activate();
}

void Hinge::Release() {
    if (!constraint) return;
    // A sleeping body would otherwise hang where the hinge held it.
    own->actor.rigid.activate();
    Space::Get().world.removeConstraint(constraint.get());
    constraint.reset();
}

}  // namespace Engine::Simulation
