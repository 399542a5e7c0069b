/*
 * Runs the life of one tween, whose kind a derived class supplies through MakeTween. Stopping
 * completes the tween instead of dropping it, so overrides of ResetValues write their starting
 * value after calling the base.
 */
#include "frame/animators/animator_base.h"

namespace MySDK {

void AnimatorBase::Bind(Binder& settings) {
    settings.Value("PlayOnEnable", PlayOnEnable);
    settings.Value("RandomStartTime", RandomStartTime);
    settings.Value("StartTime", StartTime);
    settings.Value("Id", Id);
    settings.Value("Duration", Duration);
    settings.Value("Ease", Ease);
    settings.Value("IsRelative", IsRelative);
    settings.Value("UpdateType", UpdateType);
    settings.Value("UpdateFrameIndependant", UpdateFrameIndependant);
    settings.Value("LoopCount", LoopCount);
    settings.Value("LoopType", LoopType);
}

void AnimatorBase::OnCreate() {
    if (RandomStartTime) StartTime = Random::Value();
}

void AnimatorBase::OnEnable() {
    ResetValues();
    if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::StartAnimation() {
    // The old tween must finish before MakeTween, which may read or reset the value it was moving.
    Tween.Complete();
    Tween = MakeTween().Ease(Ease).Loops(LoopCount, LoopType);
    m_IsPlaying = true;
    // A StartTime of 0.25 with a Duration of 2 begins 0.5 seconds in.
    if (StartTime > 0 && StartTime < 1) Tween.GoTo(StartTime * Duration);
}

void AnimatorBase::StopAnimation() {
    m_IsPlaying = false;
    Tween.Complete();
}

void AnimatorBase::RestartAnimation() {
    ResetValues();
    StartAnimation();
}

}  // namespace MySDK
