/*
 * Carries a body's pose between its object's transform and Bullet. `BeforeStep` takes up a
 * requested destination, rebuilds or places the actor if needed, and sets velocities; `AfterStep`
 * reads back where Bullet moved it; `Show` writes a blend of `previous` and `current` to the
 * transform. A transform revision other than the one last noted tells that something else moved
 * the object, and `Absorb` works that move into the kept poses.
 */
#include "engine/physics/simulation/mover.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/space.h"

namespace Engine::Simulation {
namespace {

constexpr float kTeleport = 1.5f;  ///< A rule that moves a body this far at once means that very place.

btVector3 Freedom(Axes frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

}  // namespace

// The search begins with `object` itself and passes over bodies that are not live.
Body* NearestBody(const Object* object) {
    for (; object; object = object->Parent()) {
        if (auto* body = object->Get<Body>(); body && body->IsLive()) return body;
    }
    return nullptr;
}

// Makes all kept poses equal, so that nothing is blended from the old place, and drops a pending
// destination.
void Mover::Restart() {
    self = &body.Self();
    moved = true;
    NoteShown();
    previous = current = written = shown;
    destination.reset();
    displaced = true;
}

void Mover::NoteShown() {
    shown = Pose::Of(Self());
    shownRevision = Self().PoseRevision();
}

Pose Mover::Destination() {
    if (!body.IsLive()) return Pose::Of(body.Self());
    Absorb();
    return destination.value_or(current);
}

void Mover::Absorb() {
    if (shownRevision == Self().PoseRevision()) return;
    moved = true;
    const Pose before = shown;
    NoteShown();
    // The revision can change while the pose stays the same.
    if (shown == before) return;
    const Vec3 shift = shown.position - before.position;
    // The shown pose may lie between two steps, so a short move is added to the kept poses instead
    // of replacing them. With `previous` 0, `current` 1 and 0.5 shown, a move to 0.7 gives 0.2 and
    // 1.2. A move of 2, or any of a kinematic body, starts afresh.
    if (body.kinematic || glm::length(shift) > kTeleport) {
        Restart();
        return;
    }
    const Quat turn = shown.rotation * Inverse(before.rotation);
    const auto carry = [&](Pose& pose) { pose = {pose.position + shift, glm::normalize(turn * pose.rotation)}; };
    carry(previous);
    carry(current);
    if (destination) carry(*destination);
    written = shown;
    displaced = true;
}

void Mover::BeforeStep(float seconds) {
    previous = current;
    if (destination) {
        // The exchange empties `destination`, so it serves for one step.
        current = *std::exchange(destination, {});
        displaced = moved = true;
    }
    const float mass = body.kinematic ? 0 : Mass();
    if (reshaped || mass != builtMass || body.centerOfMass != builtCenter) {
        builtMass = mass;
        builtCenter = body.centerOfMass;
        Rebuild();
    }
    // `Place` wakes the body, so it is called only after a displacement; calling it at each step
    // would never let the body sleep.
    if (std::exchange(displaced, false)) actor.Place(current);
    body.kinematic ? Drive(seconds) : ApplyForces(seconds);
    pushes = {};
    // Noted after forces and before the solver, for `Contacts` to report as the speed of impact.
    actor.approach = body.Velocity();
}

void Mover::Rebuild() {
    reshaped = false;
    std::vector<Actor::Part> parts;
    for (const Volume* volume : volumes) {
        if (volume->IsSolid()) parts.push_back(volume->AsPart());
    }
    const auto center = builtCenter ? std::optional(*builtCenter * body.Self().WorldScale()) : std::nullopt;
    actor.Enter(Space::Get().WorldOf(lane), std::move(parts), current, builtMass, center);
    // -1 stands for a body without solid colliders, whose actor would still hold an older layer.
    layer = actor.parts.empty() ? -1 : actor.layer;

    btVector3 middle;
    btScalar radius = 0;
    actor.rigid.getCollisionShape()->getBoundingSphere(middle, radius);
    // A bounding radius of 2 gives a swept sphere of 0.5. `ApplyForces` uses the same length as
    // the motion beyond which a continuous body is swept.
    actor.rigid.setCcdSweptSphereRadius(radius * 0.25f);
}

void Mover::Drive(float seconds) {
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    // An unmoved body still gets its zeros written, or it would keep the velocity of its last move
    // and go on pushing what touches it.
    if (previous != current)
        btTransformUtil::calculateVelocity(ToBullet(previous), ToBullet(current), seconds, velocity, spin);
    actor.rigid.setLinearVelocity(velocity);
    actor.rigid.setAngularVelocity(spin);
}

void Mover::ApplyForces(float seconds) {
    btRigidBody& rigid = actor.rigid;
    const btVector3 gravity(0, body.useGravity ? -Physics::kGravity : 0, 0);
    const btVector3 freedom = Freedom(body.freezePosition);
    // Bullet does not wake a body for these changes by itself. Without any of them a sleeping body
    // is left asleep, and the method returns early.
    if (gravity != rigid.getGravity() || freedom != rigid.getLinearFactor() || pushes.acceleration != kZero ||
        pushes.angularImpulse != kZero) {
        rigid.activate();
    }
    rigid.setGravity(gravity);
    if (!rigid.isActive()) return;

    rigid.setLinearFactor(freedom);
    rigid.setAngularFactor(Freedom(body.freezeRotation));
    // A threshold of 0 switches Bullet's continuous detection off.
    rigid.setCcdMotionThreshold(body.continuous ? rigid.getCcdSweptSphereRadius() : 0);
    // Applied before the spin is read below, so that drag and the limit cover it too.
    rigid.applyTorqueImpulse(ToBullet(pushes.angularImpulse));

    const btVector3 velocity = rigid.getLinearVelocity() + ToBullet(pushes.acceleration * seconds);
    // A drag of 0.5 over 0.02 seconds keeps 0.99 of the speed. The clamp stops a large drag from
    // reversing the motion. Frozen axes lose theirs entirely.
    rigid.setLinearVelocity(velocity * freedom * Clamp01(1 - body.drag * seconds));
    btVector3 spin = rigid.getAngularVelocity() * rigid.getAngularFactor() * Clamp01(1 - body.angularDrag * seconds);
    // Scales the whole vector, so a spin of 14 with a limit of 7 is halved and keeps its axis.
    if (spin.length() > body.maxAngularVelocity) spin *= body.maxAngularVelocity / spin.length();
    rigid.setAngularVelocity(spin);
}

void Mover::AfterStep() {
    // A kinematic body got its `current` in `BeforeStep`, and a sleeping one has not moved.
    if (body.kinematic || !actor.rigid.isActive()) return;
    current = actor.ObjectPose();
    moved = true;
}

void Mover::Show(float fraction) {
    Object& object = Self();
    const bool carried = shownRevision != object.PoseRevision();
    // A kinematic body follows a transform that something else moved. Any other body has its
    // transform set back to the simulated pose below, unless `Absorb` took in the move earlier.
    if (carried && body.kinematic) {
        Absorb();
        return;
    }
    moved |= carried;
    Pose pose = current;
    if (fraction < 1 && previous != current && body.interpolate) {
        pose = {Lerp(previous.position, current.position, fraction),
                Slerp(previous.rotation, current.rotation, fraction)};
    }
    // Leaves the transform alone when it already shows this pose.
    if (pose == written && !carried) return;
    written = pose;
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
    // Without this, the next check would take the write above for a move by someone else.
    NoteShown();
}

}  // namespace Engine::Simulation
