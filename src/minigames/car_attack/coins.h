#pragma once

#include "engine/prelude.h"

namespace CarAttack {

/// Lies still for a moment, then flies into the player's car.
class CoinMovement : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void EnableMovement() { canMove = true; }

    Ref<Object> target;
    float moveSpeed = 10;  ///< Units a second.
    float destroyDistanceThreshold = 1;
    bool canMove = false;
};

class CoinRotation : public Component {
public:
    void Bind(Binder& settings) override { settings.Value("rotationSpeed", rotationSpeed); }
    void OnFrame() override { Self().Rotate(kUp * rotationSpeed * Time::Delta()); }

private:
    float rotationSpeed = 180;  ///< Degrees a second.
};

}  // namespace CarAttack
