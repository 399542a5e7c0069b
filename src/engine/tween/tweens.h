#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace Engine {

enum class RotateMode {
    Shortest,   ///< Each angle goes the short way round.
    Beyond360,  ///< Each angle runs from its reading, 0 to 360, to the very number given.
    OwnAxes,    ///< The angles are added about the object's own axes.
};

struct ShakeStyle {
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};

struct PunchStyle {
    int vibrato = 10;      ///< Swings a second.
    float elasticity = 1;  ///< How far it swings back past the start, from 0 to 1.
};

/// Values that change over seconds. A tween ends with what it animates, goes on while that is hidden, starts from the
/// value it finds when its delay is over, and eases out quadratically unless told otherwise.
namespace Tweens {

Tween Move(const Ref<Object>& object, Vec3 to, float seconds);
Tween MoveX(const Ref<Object>& object, float to, float seconds);
Tween MoveY(const Ref<Object>& object, float to, float seconds);
Tween MoveZ(const Ref<Object>& object, float to, float seconds);
Tween MoveLocal(const Ref<Object>& object, Vec3 to, float seconds);
Tween MoveLocalX(const Ref<Object>& object, float to, float seconds);
Tween MoveLocalY(const Ref<Object>& object, float to, float seconds);
Tween MoveLocalZ(const Ref<Object>& object, float to, float seconds);

Tween Rotate(const Ref<Object>& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(const Ref<Object>& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

Tween Scale(const Ref<Object>& object, Vec3 to, float seconds);
Tween Scale(const Ref<Object>& object, float to, float seconds);

/// Arcs that rise `power` above the straight way. The flight is linear in time; an ease retimes all of it.
Tween Jump(const Ref<Object>& object, Vec3 to, float power, int jumps, float seconds);
Tween JumpLocal(const Ref<Object>& object, Vec3 to, float power, int jumps, float seconds);

// Shakes and punches are local, and end where they began.
Tween ShakePosition(const Ref<Object>& object, Vec3 strength, float seconds, ShakeStyle style = {});
Tween ShakeRotation(const Ref<Object>& object, Vec3 degrees, float seconds, ShakeStyle style = {});
Tween ShakeScale(const Ref<Object>& object, Vec3 strength, float seconds, ShakeStyle style = {});
Tween PunchPosition(const Ref<Object>& object, Vec3 punch, float seconds, PunchStyle style = {});
Tween PunchRotation(const Ref<Object>& object, Vec3 degrees, float seconds, PunchStyle style = {});
Tween PunchScale(const Ref<Object>& object, Vec3 punch, float seconds, PunchStyle style = {});

TweenSequence Sequence(const Ref<const Owner>& owner);

/// Kills the tweens that animate or belong to this very object or component.
void KillAll(const Ref<const Owner>& owner);

/// Shows a motion at a progress: 0 is its start and 1 its end, and eases and incremental loops go beyond.
using Pose = std::function<void(float progress)>;
/// Reads the start value when a tween begins.
using Motion = std::function<Pose(bool relative)>;
/// What every tween is made of.
Tween Play(const Ref<const Owner>& target, float seconds, Motion motion);

/// Moves the tweens of one timing on. The frame loop does so for all but the manual ones.
void Advance(UpdateType timing, float seconds, float unscaledSeconds);

/// Any float, int, vector or colour of `target`, by a getter and a setter.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(const Ref<const Owner>& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Play(target, seconds, [get, set, to](bool relative) -> Pose {
        const T from = get();
        return [set, from, end = relative ? from + to : to](float progress) {
            if constexpr (std::is_integral_v<T>) {
                set(from + static_cast<T>(std::llround(static_cast<double>(end - from) * progress)));
            } else {
                set(progress == 1 ? end : from + (end - from) * progress);
            }
        };
    });
}

/// A field that lives as long as `target`: `Value(camera, camera->lens.fieldOfView, 50, 0.5f)`.
template <class T>
Tween Value(const Ref<const Owner>& target, T& field, std::type_identity_t<T> to, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// The `color` of an image, a text or any other component that has one, given by pointer or `Ref`.
template <class Pointer>
Tween Tint(const Pointer& target, Color to, float seconds) {
    return Value(*target, target->color, to, seconds);
}

/// Its opacity alone.
template <class Pointer>
Tween Fade(const Pointer& target, float to, float seconds) {
    return Value(*target, target->color.a, to, seconds);
}

/// The anchored position of an interface `Rect`.
template <class Pointer>
Tween MoveAnchored(const Pointer& rect, Vec2 to, float seconds) {
    auto& moved = *rect;
    const auto get = [&moved] { return moved.AnchoredPosition(); };
    const auto set = [&moved](Vec2 position) { moved.SetAnchoredPosition(position); };
    return To(moved, get, set, to, seconds);
}

}  // namespace Tweens
}  // namespace Engine
