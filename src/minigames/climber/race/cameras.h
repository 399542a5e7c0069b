#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "engine/prelude.h"

namespace project::climber {

/// Trails the player at the distance that it starts with, by framing the rig's virtual camera `view`.
class CameraFollow : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    Ref<VirtualCamera> view;
    Ref<Object> player;
    float smoothTime = 0.5f;  ///< Seconds.
    Vec3 velocity{0};         ///< The trailing point's, as the rig moves it.
    Vec3 offset{0};
    Vec3 playerPos{0};  ///< Where the camera is heading.
};

/// When shown, its camera takes over from the main one and glides from there to its own place.
class CameraGlide : public Component {
public:
    void OnEnable() override;
};

}  // namespace project::climber
