#pragma once

#include "engine/prelude.h"

/// Turns a wheel about its own x axis as fast as the racer travels.
class RollingWheel : public Component {
public:
    void Bind(Binder& settings) override { settings.Value("radius", radius); }
    void OnEnable() override { lastPosition = Self().Root().Position(); }
    void OnLateFrame() override;

private:
    float radius = 0.4f;  ///< In the wheel's own space.
    Vec3 lastPosition{0};
};
