#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "engine/prelude.h"

namespace IdleShooter {

/// Keeps the main camera at an offset from the player's tank, trailing it a little, once the match has begun. It
/// frames the rig's virtual camera `view`, which stands where the camera waits until then.
class CameraControllerIdle : public Component {
public:
    static inline Ref<CameraControllerIdle> Instance;

    Ref<Object> target;
    Vec3 offset{0, 15, -11};
    float smoothFactor = 10;  ///< More lags more; at one frame's worth of it the camera stands still.
    bool isTargetFound = false;

    void Bind(Binder& settings) override;
    void OnCreate() override {
        if (!Instance) Instance = this;
    }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Frame() const;

    Ref<VirtualCamera> view;
};

}  // namespace IdleShooter
