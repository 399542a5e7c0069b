/*
 * Turns calls on a tween handle into changes to the timeline behind it. Each call locks the weak
 * pointer first, so a handle whose timeline has ended or gone does nothing. Options are written
 * through `Set`, while a sequence fixes a step's start and its own length at the moment the step
 * is added, from the options the step has by then.
 */
#include "engine/tween/tween.h"

#include "engine/core/data.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

// The handle is taken by value, so the coroutine keeps its own copy while it is suspended.
Routine WaitFor(Tween tween) {
    while (tween.IsActive()) co_await NextFrame();
}

}  // namespace

void Read(const Data& data, LoopType& type) {
    using enum LoopType;
    type = data.Choice<LoopType>({{"restart", Restart}, {"yoyo", Yoyo}, {"incremental", Incremental}});
}

void Read(const Data& data, UpdateType& type) {
    using enum UpdateType;
    type = data.Choice<UpdateType>({{"normal", Normal}, {"late", Late}, {"fixed", Fixed}, {"manual", Manual}});
}

std::shared_ptr<Timeline> Tween::Lock() const {
    // An ended timeline can still be held by the list of playing tweens until the next sweep, so
    // locking alone does not prove it active.
    const auto locked = timeline.lock();
    return locked && locked->IsActive() ? locked : nullptr;
}

template <class T>
Tween Tween::Set(T Timeline::*option, T value) const {
    if (const auto tween = Lock()) {
        tween->UndoIfInstant();
        (*tween).*option = std::move(value);
        if (!tween->isStep) tween->ShowIfInstant();
    }
    return *this;
}

Tween Tween::Ease(Engine::Ease ease) const {
    return Set(&Timeline::ease, ease);
}

Tween Tween::Delay(float seconds) const {
    // `T` is named because a float argument and a double field would deduce two different types.
    return Set<double>(&Timeline::delay, std::max(seconds, 0.0f));
}

Tween Tween::Relative(bool relative) const {
    return Set(&Timeline::relative, relative);
}

Tween Tween::Loops(int passes, LoopType type) const {
    return Set(&Timeline::passes, passes == 0 ? 1 : passes).Set(&Timeline::loopType, type);
}

Tween Tween::Unscaled(bool unscaled) const {
    return Set(&Timeline::unscaled, unscaled);
}

Tween Tween::Timing(UpdateType timing) const {
    return Set(&Timeline::timing, timing);
}

Tween Tween::OwnedBy(const Owner* owner) const {
    return Set<Ref<const Owner>>(&Timeline::owner, owner);
}

Tween Tween::SetOnComplete(std::function<void()> callback) const {
    return Set(&Timeline::onComplete, std::move(callback));
}

Tween Tween::SetOnUpdate(std::function<void()> callback) const {
    return Set(&Timeline::onUpdate, std::move(callback));
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

void Tween::Pause() const {
    Set(&Timeline::paused, true);
}

void Tween::Resume() const {
    Set(&Timeline::paused, false);
}

void Tween::Kill() const {
    if (const auto tween = Lock()) tween->ended = true;
}

void Tween::Complete() const {
    if (const auto tween = Lock()) tween->Complete();
}

void Tween::GoTo(float seconds) const {
    // Timeline time counts the delay: with a delay of 2, `GoTo(0.5f)` seeks to 2.5.
    if (const auto tween = Lock()) tween->Seek(tween->delay + std::max(seconds, 0.0f));
}

Routine Tween::Finished() const {
    return WaitFor(*this);
}

TweenSequence TweenSequence::Append(const Tween& step) const {
    return Add(step, false);
}

TweenSequence TweenSequence::Join(const Tween& step) const {
    return Add(step, true);
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return Append(Interval(seconds));
}

Tween TweenSequence::Interval(float seconds) const {
    const auto sequence = Lock();
    return sequence ? Tweens::Play(sequence->target, seconds, {}) : Tween();
}

TweenSequence TweenSequence::Add(const Tween& step, bool joined) const {
    const auto sequence = Lock();
    const auto added = step.Lock();
    if (!sequence || !added) return *this;

    added->UndoIfInstant();
    added->isStep = true;
    // An endless step would leave the next one no start, so -1 becomes a single pass.
    added->passes = std::max(added->passes, 1);
    // After steps of 1 and 2 seconds, an appended step starts at 3 but a joined one at 1; if the
    // joined one ends 3 seconds after its start, the sequence grows from 3 to 4 seconds.
    const double start = joined && !sequence->steps.empty() ? sequence->steps.back().start : sequence->duration;
    sequence->steps.push_back({start, added});
    sequence->duration = std::max(sequence->duration, start + added->EndTime());
    return *this;
}

}  // namespace Engine
