/*
 * Owns the running timelines and moves them on. `Play` and `Sequence` add to one list, `Advance`
 * walks it for one timing and then sweeps out what has ended, and handles hold only weak pointers
 * to its entries.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/timeline.h"

namespace Engine::Tweens {
namespace {

std::vector<std::shared_ptr<Timeline>> playing;
int advanceDepth = 0;  ///< A callback may advance the manual tweens.

std::shared_ptr<Timeline> Add(const Owner& target) {
    const auto timeline = std::make_shared<Timeline>();
    timeline->target = timeline->owner = target;
    return playing.emplace_back(timeline);
}

}  // namespace

Tween Play(const Ref<const Owner>& target, float seconds, Motion motion) {
    const auto timeline = Add(*target);
    timeline->duration = std::max(seconds, 0.0f);
    timeline->motion = std::move(motion);
    timeline->ShowIfInstant();
    return Tween(timeline);
}

TweenSequence Sequence(const Ref<const Owner>& owner) {
    const auto timeline = Add(*owner);
    // The steps have eases of their own, which a second curve over the whole would distort.
    timeline->ease = Ease::Linear;
    return TweenSequence(timeline);
}

void KillAll(const Ref<const Owner>& owner) {
    for (const auto& timeline : playing) {
        // Marking instead of erasing keeps the indices valid when a callback calls this during
        // `Advance`.
        if (timeline->target.Get() == owner || timeline->owner.Get() == owner) timeline->ended = true;
    }
}

void Advance(UpdateType timing, float seconds, float unscaledSeconds) {
    ++advanceDepth;
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // The reference is to the timeline, not to its slot: a callback that starts a tween may
        // reallocate the vector.
        Timeline& tween = *playing[i];
        if (tween.timing != timing || tween.isStep || tween.paused) continue;
        if (!tween.IsActive() || tween.owner->IsHeld()) continue;
        tween.Seek(tween.time + (tween.unscaled ? unscaledSeconds : seconds));
    }
    // Only the outermost call erases, as an outer loop still counts on its indices.
    if (--advanceDepth > 0) return;
    // A step stays listed, for `KillAll`, as long as its sequence holds it.
    std::erase_if(playing,
                  [](const auto& tween) { return !tween->IsActive() || (tween->isStep && tween.use_count() == 1); });
}

}  // namespace Engine::Tweens
