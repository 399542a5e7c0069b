#pragma once

#include "engine/prelude.h"

/// Carries the camera, and drifts sideways after the racer so that steering never takes it out of a narrow picture.
class CameraRig : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Link("target", target);
        settings.Value("share", share);
    }
    void OnCreate() override { rest = Self().LocalPosition(); }
    void OnLateFrame() override {
        const float side = Self().Parent()->InverseTransformPoint(target->Position()).x;
        offset = SmoothDamp(offset, side * share, velocity, kSmoothSeconds, Time::Delta());
        Self().SetLocalPosition(rest + kRight * offset);
    }

private:
    static constexpr float kSmoothSeconds = 0.18f;

    Ref<Object> target;
    float share = 0.5f;  ///< Of the racer's own way to the side.
    Vec3 rest{0};
    float offset = 0;
    float velocity = 0;
};
