/*
 * Moves a motion or a sequence to a point in time and runs the callbacks due there. Seek decides
 * whether anything is left to show, Play finds the pass, and Show turns the share of that pass
 * into eased progress for a pose or into a time for the steps, which are sought in turn. What was
 * last shown is remembered, so that repeated times cost nothing and a step back is noticed.
 */
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

/// Sixty frames of a sixtieth must make a second, whichever way they round.
constexpr double kRounding = 1e-5;
constexpr double kBeforeStart = -1;

}  // namespace

void Timeline::Seek(double newTime) {
    if (!IsActive()) return;
    time = newTime;
    const bool started = time + kRounding >= delay;
    const bool over = (passes > 0 || duration <= 0) && time + kRounding >= EndTime();
    // Stored before Play, which reads `atEnd` to show exactly the end.
    const bool wasOver = std::exchange(atEnd, over);
    if ((over && wasOver) || (!started && shown == kBeforeStart)) return;

    try {
        Play(time - delay);
    } catch (const std::exception& error) {
        ended = true;
        ReportError(target, error);
    }
    if (!ended && onUpdate) onUpdate();
    if (ended || !over) return;
    // A step stays active, so that its sequence can rewind and replay it. Any other tween has
    // already ended when `onComplete` runs.
    ended = !isStep;
    if (onComplete) onComplete();
}

void Timeline::Complete() {
    // Makes the current pass of an endless tween its last: in pass 2, `passes` becomes 3.
    if (passes < 0) passes = pass + 1;
    Seek(EndTime());
}

void Timeline::ShowIfInstant() {
    if (motion && EndTime() <= 0) Show(1);
}

void Timeline::UndoIfInstant() {
    if (!pose || duration > 0) return;
    // Puts the start value back before the pose is dropped, so that the next Show reads the same
    // start again.
    pose(0);
    Forget();
}

void Timeline::Play(double elapsed) {
    if (elapsed < -kRounding) {
        pass = 0;
        Show(0);
        SeekSteps(kBeforeStart);
        shown = kBeforeStart;
        return;
    }
    if (duration <= 0) return Show(1);

    // Pass numbers start at 0. The cap keeps the exact end in the last pass instead of opening
    // another.
    int due = static_cast<int>((elapsed + kRounding) / duration);
    if (passes > 0) due = std::min(due, passes - 1);
    // A sequence plays every pass out, so that none of its callbacks is lost in a long frame.
    while (!steps.empty() && pass < due && !ended) EndPass();
    pass = due;
    // The rounding can open a pass slightly early, which would make the share negative.
    if (!ended) Show(atEnd ? 1 : std::max(elapsed / duration - pass, 0.0));
}

void Timeline::EndPass() {
    Show(1);
    ++pass;
    if (loopType == LoopType::Restart) SeekSteps(kBeforeStart);
    if (loopType == LoopType::Incremental) {
        // The steps read their start values anew, so the next pass goes on from where this one
        // ended.
        for (const Step& step : steps) step.timeline->Forget();
        shown = kBeforeStart;
    }
}

void Timeline::Show(double share) {
    const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    float progress = Eased(ease, static_cast<float>(backwards ? 1 - share : share));
    if (!motion) return SeekSteps(progress * duration);

    if (loopType == LoopType::Incremental) progress += static_cast<float>(pass);
    // The start value is read at the first showing, not when the tween is made, so a delayed tween
    // starts from wherever its target is by then.
    if (!pose) pose = motion(relative);
    if (std::exchange(shown, progress) != progress) pose(progress);
}

void Timeline::SeekSteps(double stepTime) {
    // Of two steps on one value, the one nearest the new time must write last.
    const bool backwards = stepTime < std::exchange(shown, stepTime);
    for (std::size_t i = 0, count = steps.size(); i < count && !ended; ++i) {
        // The copy keeps the step's timeline alive while its callbacks run.
        const Step step = steps[backwards ? count - 1 - i : i];
        step.timeline->Seek(stepTime - step.start);
    }
}

void Timeline::Forget() {
    pose = {};
    pass = 0;
    shown = kBeforeStart;
    atEnd = false;
    for (const Step& step : steps) step.timeline->Forget();
}

}  // namespace Engine
