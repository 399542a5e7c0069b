#pragma once

#include "engine/prelude.h"

namespace MySDK {

/// Plays one tween on its object as its settings say. Enabling it restores what it animates; disabling it completes
/// the tween.
class AnimatorBase : public Component {
public:
    static constexpr int k_NoId = -9999;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override { SetRestartAction(); }
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }

    /// Stops, and puts back the value that the object had at creation.
    virtual void ResetValues() { StopAnimation(); }
    virtual void StartAnimation();
    virtual void StopAnimation();
    virtual void RestartAnimation();
    virtual void PauseAnimation() { Tween.Pause(); }
    void ContinueAnimation() const { Tween.Resume(); }

    bool IsPlaying() const { return m_IsPlaying; }
    bool m_UsingLoops() const { return LoopCount > 0 || LoopCount == -1; }

    // Hooks that no animator needs so far.
    virtual void SetRestartAction() {}
    virtual void OnGameReset() {}
    virtual void SetId(const Engine::Tween& /*tween*/) {}

    bool PlayOnEnable = false;
    bool RandomStartTime = false;
    float StartTime = 0;  ///< The share of the first pass to skip; only counts strictly between 0 and 1.
    int Id = k_NoId;
    float Duration = 1;  ///< Seconds a pass.
    Engine::Ease Ease = Engine::Ease::Linear;
    bool IsRelative = false;
    Engine::UpdateType UpdateType = Engine::UpdateType::Normal;  ///< For `Scaler` only, as is the next.
    bool UpdateFrameIndependant = false;
    int LoopCount = 0;  ///< -1 is for ever.
    Engine::LoopType LoopType = Engine::LoopType::Restart;

protected:
    /// The animator's own tween, still without ease and loops.
    virtual Engine::Tween MakeTween() = 0;

private:
    Engine::Tween Tween;
    bool m_IsPlaying = false;
};

namespace Animation {

struct TweenData {
    float Delay = 0;
    float Duration = 0;
    Engine::Ease Ease = Engine::Ease::Linear;
    int LoopCount = 0;
};

struct TweenDataInOut {
    float DurationIn = 0;
    float DurationOut = 0;
    Engine::Ease EaseIn = Engine::Ease::Linear;
    Engine::Ease EaseOut = Engine::Ease::Linear;
};

}  // namespace Animation
}  // namespace MySDK
