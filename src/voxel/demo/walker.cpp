/*
 * Turns input into a first-person walk: each frame the mouse moves the look angles and the head,
 * and each physics step steers the body towards a wanted velocity. Both share `look`, whose yaw
 * also sets the walking direction while its pitch only tilts the head. The camera copies the
 * head's pose late in the frame and adds the jolt that a running shake sets.
 */
#include "voxel/demo/walker.h"

#include "engine/input/input.h"

namespace Shardwork::Demo {
namespace {

constexpr float kSteepestLook = 90;

}  // namespace

Vec2 Movement::FindVelRelativeToLook() const {
    const Vec3 velocity = Inverse(Heading()) * body->Velocity();
    return {velocity.x, velocity.z};
}

bool Movement::IsGrounded() const {
    const QueryFilter ground{.triggers = false, .ignore = &Self()};
    return Physics::Raycast({Self().Position(), -kUp}, groundDistance, ground).has_value();
}

void Movement::Bind(Binder& settings) {
    settings.Value("speed", speed);
    settings.Value("acceleration", acceleration);
    settings.Value("jumpSpeed", jumpSpeed);
    settings.Value("groundDistance", groundDistance);
    settings.Value("sensitivity", sensitivity);
    settings.Link("head", head);
}

void Movement::OnFrame() {
    look += Vec2(Input::Axis("Mouse X"), -Input::Axis("Mouse Y")) * sensitivity;
    look.y = std::clamp(look.y, -kSteepestLook, kSteepestLook);
    head->SetEuler({look.y, look.x, 0});
    if (Input::KeyPressed("space") && IsGrounded()) body->AddForce(kUp * jumpSpeed, ForceMode::VelocityChange);
}

void Movement::OnPhysicsStep() {
    // Two axes held together have a length of 1.41, which is cut to 1 so that diagonals are no
    // faster.
    const Vec3 input = MoveTowards(kZero, Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical")), 1);
    // The present fall speed is part of the goal, so steering does not fight gravity or jumps.
    const Vec3 wanted = Heading() * input * speed + kUp * GetFallSpeed();
    body->SetVelocity(MoveTowards(body->Velocity(), wanted, acceleration * Time::Delta()));
}

Routine CameraController::Shake(float seconds, float magnitude) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        jolt = Random::InsideUnitSphere() * magnitude;
        co_await NextFrame();
    }
    jolt = kZero;
}

void CameraController::OnLateFrame() {
    Self().SetPosition(head->Position() + jolt);
    Self().SetRotation(head->Rotation());
}

}  // namespace Shardwork::Demo
