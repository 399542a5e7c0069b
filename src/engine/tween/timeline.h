#pragma once

#include <vector>

#include "engine/tween/tweens.h"

namespace Engine {

/// What a `Tween` is a handle on: one motion, or the steps of a sequence, laid out in time. Seconds throughout.
struct Timeline {
    struct Step {
        double start = 0;
        std::shared_ptr<Timeline> timeline;
    };

    Ref<const Owner> target;
    Ref<const Owner> owner;
    Tweens::Motion motion;
    std::vector<Step> steps;
    double duration = 0;  ///< Of one pass.

    Ease ease = Ease::OutQuad;
    double delay = 0;
    bool relative = false;
    int passes = 1;  ///< Negative for ever.
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    UpdateType timing = UpdateType::Normal;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double time = 0;  ///< Since it was made, the delay included.
    bool paused = false;
    bool ended = false;
    bool isStep = false;  ///< A sequence moves it, and may come back to it after its end.

    bool IsActive() const { return !ended && target && owner; }
    /// The time at which this many passes are over.
    double TimeAfter(int passCount) const { return delay + duration * passCount; }
    /// The time of the end, or for an endless one of the end of the current pass.
    double EndTime() const { return TimeAfter(passes < 0 ? pass + 1 : passes); }

    /// Moves to a time, forwards or back, with the callbacks that fall due. An error ends the tween.
    void Seek(double newTime);
    void Complete();
    /// A motion that takes no time shows its end as soon as it is made.
    void ShowIfInstant();
    /// Takes that back, because an option has since changed what the motion means.
    void UndoIfInstant();

private:
    void Play(double elapsed);
    void EndPass();
    void Show(double share);
    void SeekSteps(double stepTime);
    void Forget();

    Tweens::Pose pose;  ///< Empty until the start value has been read.
    int pass = 0;
    double shown = -1;  ///< The progress last shown, or for a sequence the time of its steps.
    bool atEnd = false;
};

}  // namespace Engine
