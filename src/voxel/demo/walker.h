#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace Shardwork::Demo {

/// A first-person walker on a body: the arrows or WASD walk, space jumps, the mouse looks.
class Movement : public Component {
public:
    float GetFallSpeed() const { return body->Velocity().y; }
    /// Its speed over the ground: sideways and forward of where it looks.
    Vec2 FindVelRelativeToLook() const;
    bool IsGrounded() const;

    void Bind(Binder& settings) override;
    void OnCreate() override { body = Self().Require<Body>(); }
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Quat Heading() const { return AngleAxis(look.x, kUp); }

    float speed = 6;              ///< Units a second.
    float acceleration = 40;      ///< Units a second, each second.
    float jumpSpeed = 5;          ///< Units a second.
    float groundDistance = 1.1f;  ///< From its origin to just below its feet.
    float sensitivity = 2;        ///< Degrees for a unit of the mouse's axes.
    Ref<Object> head;
    Ref<Body> body;
    Vec2 look{0};  ///< Degrees to the right and down.
};

/// Keeps the camera in a walker's head.
class CameraController : public Component {
public:
    Routine Shake(float seconds, float magnitude);

    void Bind(Binder& settings) override { settings.Link("head", head); }
    void OnLateFrame() override;

private:
    Ref<Object> head;
    Vec3 jolt{0};
};

}  // namespace Shardwork::Demo
