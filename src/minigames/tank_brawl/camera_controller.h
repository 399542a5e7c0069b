#pragma once

#include "engine/prelude.h"

namespace IdleShooter {

/// Keeps the main camera at an offset from the player's tank, trailing it a little.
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
    void OnLateFrame() override;
};

}  // namespace IdleShooter
