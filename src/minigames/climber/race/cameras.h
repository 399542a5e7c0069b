#pragma once

#include "engine/prelude.h"

namespace project::climber {

/// Trails the player at the distance that it starts with.
class CameraFollow : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    Ref<Object> player;
    float smoothTime = 0.5f;  ///< Seconds.
    Vec3 velocity{0};
    Vec3 offset{0};
    Vec3 playerPos{0};
};

/// When shown, its camera takes over from the main one and glides from there to its own place.
class CameraGlide : public Component {
public:
    void OnEnable() override;
};

}  // namespace project::climber
