#pragma once

#include "engine/prelude.h"

/// A chase camera that trails a point fixed to its target, and turns towards the target without rolling.
class CameraControllerJD : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Link("target", target);
        settings.Value("smoothTime", smoothTime);
        settings.Value("smoothTimeLook", smoothTimeLook);
        settings.Value("offset", offset);
    }

    void OnFrame() override {
        const Vec3 lookpos = target->Position();
        Quat look = LookRotation(lookpos - Self().Position());
        look.z = 0;
        Self().SetRotation(Slerp(Self().Rotation(), glm::normalize(look), smoothTimeLook * Time::Delta()));
        const Vec3 place = target->TransformPoint(offset);
        Self().SetPosition(SmoothDamp(Self().Position(), place, velocity, smoothTime, Time::Delta()));
    }

private:
    Ref<Object> target;
    float smoothTime = 0.3f;
    float smoothTimeLook = 0.2f;
    Vec3 offset{0};
    Vec3 velocity{0};
};
