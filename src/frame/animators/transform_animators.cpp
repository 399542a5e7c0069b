/*
 * Supplies the tweens that move, turn and scale an object. Each class records its starting value
 * in OnCreate and writes it back in ResetValues, after the base has completed the running tween.
 * Only Mover also resets whenever a tween is made; the others go on from the present value unless
 * RestartAnimation is used.
 */
#include "frame/animators/transform_animators.h"

namespace MySDK {

void Mover::Bind(Binder& settings) {
    AnimatorBase::Bind(settings);
    settings.Value("IsLocal", IsLocal);
    settings.Value("FinalPosition", FinalPosition);
}

void Mover::OnCreate() {
    AnimatorBase::OnCreate();
    // Read in the space that IsLocal names and written back in the same one, so IsLocal must not
    // change after creation.
    m_InitialPosition = IsLocal ? Self().LocalPosition() : Self().Position();
}

void Mover::ResetValues() {
    AnimatorBase::ResetValues();
    IsLocal ? Self().SetLocalPosition(m_InitialPosition) : Self().SetPosition(m_InitialPosition);
}

Engine::Tween Mover::MakeTween() {
    // Makes each start leave from the recorded position, even when StartAnimation is called again
    // after a move.
    ResetValues();
    return (IsLocal ? Tweens::MoveLocal : Tweens::Move)(Self(), FinalPosition, Duration).Relative(IsRelative);
}

void Rotator::Bind(Binder& settings) {
    AnimatorBase::Bind(settings);
    settings.Value("IsLocal", IsLocal);
    settings.Value("FinalLocalRotation", FinalLocalRotation);
}

void Rotator::OnCreate() {
    AnimatorBase::OnCreate();
    m_InitialRotation = IsLocal ? Self().LocalRotation() : Self().Rotation();
}

void Rotator::ResetValues() {
    AnimatorBase::ResetValues();
    IsLocal ? Self().SetLocalRotation(m_InitialRotation) : Self().SetRotation(m_InitialRotation);
}

Engine::Tween Rotator::MakeTween() {
    // Turning about the object's own axes adds to where it stands, whether that is read locally or in the world.
    return (IsLocal ? Tweens::RotateLocal : Tweens::Rotate)(Self(), FinalLocalRotation, Duration, RotateMode::OwnAxes)
        .Relative(IsRelative);
}

void Scaler::Bind(Binder& settings) {
    AnimatorBase::Bind(settings);
    settings.Value("FinalScale", FinalScale);
    settings.Value("SetInitialScaleStart", SetInitialScaleStart);
    settings.Value("InitialScale", InitialScale);
}

void Scaler::OnCreate() {
    AnimatorBase::OnCreate();
    // The scale that ResetValues restores, not to be confused with the setting InitialScale, which
    // serves only as a tween's start.
    m_InitialScale = Self().LocalScale();
}

void Scaler::ResetValues() {
    AnimatorBase::ResetValues();
    Self().SetLocalScale(m_InitialScale);
}

Engine::Tween Scaler::MakeTween() {
    // Overrides the present scale, even one that RestartAnimation has just restored.
    if (SetInitialScaleStart) Self().SetLocalScale(InitialScale);
    return Tweens::Scale(Self(), FinalScale, Duration)
        .Relative(IsRelative)
        .Timing(UpdateType)
        .Unscaled(UpdateFrameIndependant);
}

}  // namespace MySDK
