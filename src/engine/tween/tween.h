#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace Engine {

struct Timeline;

/// What a further pass does: start again, run backwards, or go on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };
/// When in the frame a tween moves. A manual one moves only by `Tweens::Advance`.
enum class UpdateType { Normal, Late, Fixed, Manual };

void Read(const Data& data, LoopType& type);
void Read(const Data& data, UpdateType& type);

/// A handle on a tween, made by the functions of `Tweens`. Dropping it changes nothing, and once the tween has ended
/// every call does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    // Options, chained onto the call that makes the tween.
    Tween Ease(Engine::Ease ease) const;
    Tween Delay(float seconds) const;
    /// The end value is an offset from the value found at the start.
    Tween Relative(bool relative = true) const;
    /// The number of passes; -1 is for ever, and 0 counts as 1.
    Tween Loops(int passes, LoopType type = LoopType::Restart) const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Timing(UpdateType timing) const;
    /// It then ends with `owner` as well as with what it animates, and `Tweens::KillAll(owner)` finds it.
    Tween OwnedBy(const Owner* owner) const;

    /// `callback` is a method of `self` or any callable. It is dropped if `self` is gone by then.
    template <class Self, class F>
    Tween OnComplete(Self* self, F callback) const {
        return SetOnComplete(Guard(self, std::move(callback)));
    }
    template <class Self, class F>
    Tween OnUpdate(Self* self, F callback) const {
        return SetOnUpdate(Guard(self, std::move(callback)));
    }

    /// Not yet ended, though perhaps paused or waiting out its delay.
    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    /// Ends it where it stands, without `OnComplete`.
    void Kill() const;
    /// Ends it at its end value; an endless one, at the end of the current pass.
    void Complete() const;
    /// Skips the delay and plays on from this time.
    void GoTo(float seconds) const;
    /// For a routine: `co_await tween.Finished()` waits until it has completed or been killed.
    Routine Finished() const;

protected:
    friend class TweenSequence;

    /// Empty once the tween has ended.
    std::shared_ptr<Timeline> Lock() const;

private:
    template <class T>
    Tween Set(T Timeline::*option, T value) const;
    Tween SetOnComplete(std::function<void()> callback) const;
    Tween SetOnUpdate(std::function<void()> callback) const;

    std::weak_ptr<Timeline> timeline;
};

/// Tweens one after another. Give a step its options before adding it, and the sequence its own after the last step.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything before it has ended.
    TweenSequence Append(const Tween& step) const;
    /// Starts together with the step before it.
    TweenSequence Join(const Tween& step) const;
    TweenSequence AppendInterval(float seconds) const;
    template <class Self, class F>
    TweenSequence AppendCallback(Self* self, F callback) const {
        return Append(Interval(0).OnComplete(self, std::move(callback)));
    }

private:
    Tween Interval(float seconds) const;
    TweenSequence Add(const Tween& step, bool joined) const;
};

}  // namespace Engine
