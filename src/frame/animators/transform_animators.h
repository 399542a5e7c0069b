#pragma once

#include "frame/animators/animator_base.h"

namespace MySDK {

/// Moves from the object's first position to `FinalPosition`.
class Mover : public AnimatorBase {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void ResetValues() override;

    bool IsLocal = false;
    Vec3 FinalPosition{0};

private:
    Engine::Tween MakeTween() override;

    Vec3 m_InitialPosition{0};
};

/// Adds `FinalLocalRotation` about the object's own axes, from wherever it is turned at the start.
class Rotator : public AnimatorBase {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void ResetValues() override;

    bool IsLocal = true;
    Vec3 FinalLocalRotation{0};

private:
    Engine::Tween MakeTween() override;

    Quat m_InitialRotation = kNoRotation;
};

/// Scales to `FinalScale`, from `InitialScale` if `SetInitialScaleStart` says so.
class Scaler : public AnimatorBase {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void ResetValues() override;

    Vec3 FinalScale{1};
    bool SetInitialScaleStart = false;
    Vec3 InitialScale{0};

private:
    Engine::Tween MakeTween() override;

    Vec3 m_InitialScale{1};
};

}  // namespace MySDK
