/*
 * Turns an object a little on each beat of one chosen clock. The three hooks all call TurnIf,
 * which lets through only the one that matches UpdateType.
 */
#pragma once

#include "engine/prelude.h"

namespace MySDK {

enum class eUpdateType { Frame, PhysicsStep, LateFrame };

/// Spins its object about its own axes at a steady rate.
class SimpleRotator : public Component {
public:
    void Bind(Binder& settings) override {
        using enum eUpdateType;
        settings.Choice("UpdateType", UpdateType, {{"normal", Frame}, {"fixed", PhysicsStep}, {"late", LateFrame}});
        settings.Value("Speed", Speed);
        settings.Value("RotationVector", RotationVector);
    }
    void OnFrame() override { TurnIf(eUpdateType::Frame); }
    void OnPhysicsStep() override { TurnIf(eUpdateType::PhysicsStep); }
    void OnLateFrame() override { TurnIf(eUpdateType::LateFrame); }

    eUpdateType UpdateType = eUpdateType::Frame;
    float Speed = 0;  ///< Degrees a second.
    Vec3 RotationVector{0};

private:
    void TurnIf(eUpdateType now) const {
        // With (0, 1, 0) and a Speed of 90, a step of 0.02 seconds turns 1.8 degrees. The vector
        // is not normalised, so (0, 2, 0) turns twice as fast.
        if (now == UpdateType) Self().Rotate(RotationVector * Speed * Time::Delta());
    }
};

}  // namespace MySDK
