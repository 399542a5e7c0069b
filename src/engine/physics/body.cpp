/*
 * Gives game code a rigid body to push, move and query, while a `Mover` holds the Bullet side of
 * it. Velocities are read from and written to Bullet directly. Forces either change the velocity
 * at once or gather in the mover's `pushes`, and poses go through its `Destination` and `MoveTo`.
 * Enabling and disabling add the mover to the simulation space and remove it.
 */
#include "engine/physics/body.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/space.h"

namespace Engine {
namespace {

using Simulation::FromBullet;
using Simulation::ToBullet;

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

// The letters may come in any order, and an empty text chooses no axis. "xz" gives true, false,
// true.
void Read(const Data& data, Axes& axes) {
    const auto text = data.As<std::string>();
    if (text.find_first_not_of("xyz") != std::string::npos) data.Fail("expected axes, such as \"xz\"");
    const auto has = [&](char axis) { return text.find(axis) != std::string::npos; };
    axes = {has('x'), has('y'), has('z')};
}

Body::Body() : mover(std::make_unique<Simulation::Mover>(*this)) {}
// Defined here because the header only declares `Mover`, which must be complete to be deleted.
Body::~Body() = default;

void Body::SetKinematic(bool on) {
    if (kinematic == on) return;
    // Must come before the flag changes, since the velocity setters ignore a kinematic body. On
    // the way back to a dynamic one it does nothing.
    Stop();
    kinematic = on;
    mover->Restart();
    Simulation::Space::Get().Reattach(Self());
}

Vec3 Body::Velocity() const {
    return FromBullet(mover->actor.rigid.getLinearVelocity());
}

void Body::SetVelocity(Vec3 velocity) {
    if (kinematic) return;
    mover->actor.rigid.setLinearVelocity(ToBullet(velocity));
    // Bullet puts resting bodies to sleep, and a new velocity alone does not wake them.
    mover->actor.rigid.activate();
}

Vec3 Body::AngularVelocity() const {
    return FromBullet(mover->actor.rigid.getAngularVelocity());
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (kinematic) return;
    mover->actor.rigid.setAngularVelocity(ToBullet(velocity));
    mover->actor.rigid.activate();
}

void Body::Stop() {
    SetVelocity(kZero);
    SetAngularVelocity(kZero);
}

// Everything is reduced to a change of velocity or an acceleration. On a mass of 2, an impulse of
// 10 adds 5 to the velocity at once, while a force of 10 adds 5 to the acceleration that the mover
// gathers.
void Body::AddForce(Vec3 force, ForceMode mode) {
    if (kinematic) return;
    if (!IgnoresMass(mode)) force /= mover->Mass();
    if (IsInstant(mode)) {
        SetVelocity(Velocity() + force);
    } else {
        mover->pushes.acceleration += force;
    }
}

void Body::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    if (kinematic) return;
    // Turns a lasting torque into what it amounts to over one step: 10 with a step of 0.02 becomes
    // 0.2. Both kinds can then be handled alike below.
    if (!IsInstant(mode)) torque *= Time::FixedStep();
    if (IgnoresMass(mode)) {
        SetAngularVelocity(AngularVelocity() + torque);
    } else {
        mover->pushes.angularImpulse += torque;
    }
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    const Vec3 away = Position() - center;
    // Fades in a straight line: at distance 2 of a radius of 8 the strength is 0.75, and from 8 on
    // it is 0. `lift` bends the direction but does not count towards the distance.
    const float strength = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    const Vec3 direction = Normalized(away + kUp * lift);
    // A body right at the centre has no direction to go, so it is pushed up.
    AddForce((direction == kZero ? kUp : direction) * force * strength, mode);
}

Vec3 Body::Position() const {
    return mover->Destination().position;
}

Quat Body::Rotation() const {
    return mover->Destination().rotation;
}

void Body::MovePosition(Vec3 position) {
    // The mover takes a whole pose, so the half that does not change is filled in from its
    // destination.
    mover->MoveTo({position, Rotation()});
}

void Body::MoveRotation(Quat rotation) {
    mover->MoveTo({Position(), glm::normalize(rotation)});
}

void Body::Bind(Binder& settings) {
    settings.Value("mass", mass);
    settings.Value("drag", drag);
    settings.Value("angularDrag", angularDrag);
    settings.Value("maxAngularVelocity", maxAngularVelocity);
    settings.Value("gravity", useGravity);
    settings.Value("kinematic", kinematic);
    settings.Value("interpolate", interpolate);
    settings.Value("continuous", continuous);
    settings.Value("freezePosition", freezePosition);
    settings.Value("freezeRotation", freezeRotation);
    settings.Value("centerOfMass", centerOfMass);
}

void Body::CopyFrom(const Component& original) {
    const auto& from = static_cast<const Body&>(original);
    // Copies the settings alone. The mover stays this body's own, so velocity and gathered pushes
    // are not taken over. `kinematic` lies outside `BodySettings` and needs its own line.
    static_cast<BodySettings&>(*this) = from;
    kinematic = from.kinematic;
}

void Body::OnEnable() {
    Simulation::Space::Get().Add(*mover);
}

void Body::OnDisable() {
    Simulation::Space::Get().Remove(*mover);
}

}  // namespace Engine
