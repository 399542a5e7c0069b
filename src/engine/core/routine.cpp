#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

/// Sixty frames of a sixtieth must make a second, whichever way they round.
constexpr double kRounding = 1e-5;

bool CountDown(Routine::promise_type& wait, Routine::Elapsed elapsed) {
    if (wait.waitFrame == Time::FrameCount()) return false;
    wait.secondsLeft -= wait.realTime ? elapsed.realSeconds : elapsed.seconds;
    return wait.secondsLeft <= kRounding;
}

/// Answers whether the routine has ended.
bool AdvanceChain(Routine::Handle routine, const bool& stopped, Routine::Elapsed elapsed) {
    Routine::promise_type& state = routine.promise();
    const bool due = state.inner ? AdvanceChain(state.inner, stopped, elapsed) : CountDown(state, elapsed);
    if (!due || stopped) return false;
    state.inner = {};
    routine.resume();
    return routine.done();
}

}  // namespace

void Routine::Advance(const bool& stopped, Elapsed elapsed) {
    AdvanceChain(handle, stopped, elapsed);
}

Routine::Waiting Routine::Current() const {
    Handle innermost = handle;
    while (innermost.promise().inner) innermost = innermost.promise().inner;
    // Early rather than late, whichever way the sums round.
    return {innermost.promise().secondsLeft - 2 * kRounding, innermost.promise().realTime};
}

void Routine::RethrowError() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Wait::await_suspend(Routine::Handle routine) const {
    Routine::promise_type& state = routine.promise();
    state.secondsLeft = seconds;
    state.realTime = realTime;
    state.waitFrame = Time::FrameCount();
}

}  // namespace Engine
