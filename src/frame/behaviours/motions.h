#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/render/camera.h"

/// Bobs up and down for ever.
class HoverEffect : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    float amplitude = 0.5f;
    float speed = 1;  ///< Seconds each way.
};

/// Spins three groups of objects, about their own forward, up and right axes.
class RotatePropeller : public Component {
public:
    void Bind(Binder& settings) override;
    void OnPhysicsStep() override;

private:
    struct Group {
        Vec3 axis;
        std::vector<Ref<Object>> propellers;
        float speed = 20;  ///< Degrees a physics step.
    };

    std::array<Group, 3> groups{{{kForward}, {kUp}, {kRight}}};
};

/// Spins objects about the world's x axis.
class RotatePropellers : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    std::vector<Ref<Object>> propellerRotate03;
    float rotationDuration = 1;
    float rotationAngle = 360;
};

/// Points its forward axis at the main camera.
class FaceCamera : public Component {
public:
    void OnFirstFrame() override { mainCamera = Camera::Main(); }
    void OnFrame() override;

private:
    Ref<Camera> mainCamera;
};
