#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/toggle.h"

// For trying a scene out at a desk. No shipped scene needs them.

/// X switches whether shadows fall on the object.
class ReceiveShadowControl : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override { renderer->receivesShadows = receiveShadow; }

private:
    bool receiveShadow = false;
    Ref<MeshRenderer> renderer;
};

/// WASD, shift and space set the flags "Walk", "Run" and "Jump" of the object's animator.
class PenquinAnim : public Component {
public:
    void OnFirstFrame() override { animator = Self().Require<Animator>(); }
    void OnFrame() override;

private:
    Ref<Animator> animator;
    bool prevShifted = false;
};

/// Walks the object about as seen from the camera, or by itself in a circle. Shift hurries it.
class MoveObject : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    float moveSpeed = 2;
    bool autoMove = false;
    float angle = 0;  ///< Radians round the circle.
    Vec3 velocity{0};
    Ref<Body> body;
};

/// Keeps a camera on a target. C switches between a near and a far view; Q and E circle.
class MoveCamera : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    struct Framing {
        Vec3 rotation{30, 215, 0};
        Vec3 offset{0};
        float distance = 0;
    };

    Ref<Object> targetObject;
    Ref<Toggle> uiToggle;
    float speed = 10;  ///< Units a second from one view's distance to the other's.
    Framing farView{.distance = 20};
    Framing nearView{.distance = 8};
    float distance = 20;
    bool isNear = false;
};
