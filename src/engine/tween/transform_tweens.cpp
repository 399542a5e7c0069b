/*
 * Builds tweens that move, turn, scale, shake and punch an object. Each public function picks a
 * channel, a getter and setter pair of the transform, and hands it to a shared builder. Plain
 * moves go through To; the others give Play a function that reads the start value and returns a
 * pose, which maps progress to a value. Poses compute from that start value rather than from the
 * previous frame, so errors do not add up.
 */
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Engine::Tweens {
namespace {

/// One of a transform's vectors.
struct Channel {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    Vec3 Get(const Object& object) const { return (object.*get)(); }
    void Set(Object& object, Vec3 value) const { (object.*set)(value); }
};

constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kEuler{&Transform::Euler, &Transform::SetEuler};
constexpr Channel kLocalEuler{&Transform::LocalEuler, &Transform::SetLocalEuler};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween Whole(Object& object, Channel channel, Vec3 to, float seconds) {
    // The lambdas hold a plain reference and do not keep the object alive, so they must not run
    // once it is gone. The channel is copied.
    const auto get = [&object, channel] { return channel.Get(object); };
    const auto set = [&object, channel](Vec3 value) { channel.Set(object, value); };
    return To(object, get, set, to, seconds);
}

Tween Axis(Object& object, Channel channel, int axis, float to, float seconds) {
    const auto get = [&object, channel, axis] { return channel.Get(object)[axis]; };
    const auto set = [&object, channel, axis](float value) {
        // Reads the whole vector again at each step and replaces one component, so tweens on
        // different axes of one channel can run together.
        Vec3 vector = channel.Get(object);
        vector[axis] = value;
        channel.Set(object, vector);
    };
    return To(object, get, set, to, seconds);
}

Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    constexpr float kHalfTurn = 179.99f;
    Vec3 turn;
    for (int axis = 0; axis < 3; ++axis) {
        // From 350 to 10 this is 20, not -340.
        turn[axis] = DeltaAngle(from[axis], to[axis]);
        // Half a turn is as short either way: it goes as the numbers read, so 90 to -90 passes through 0.
        const float asWritten = to[axis] - DeltaAngle(0, from[axis]);
        // The limit lies just under 180 to allow for rounding. From 90 to -90 the numbers read
        // -180, so a turn of +180 becomes -180.
        if (std::abs(turn[axis]) > kHalfTurn && turn[axis] * asWritten < 0)
            turn[axis] -= std::copysign(360.0f, turn[axis]);
    }
    return turn;
}

/// Every rotation has two sets of angles. A pitch past the vertical is read back as the other one.
Vec3 NearestReading(Vec3 from, Vec3 to) {
    // From (80, 180, 180) to (120, 0, 0) the other reading is (100, 360, 360), which leaves a turn
    // of 20 about one axis instead of large turns about all three. On a tie the reading stays as
    // it is.
    const Vec3 other(180 - from.x, from.y + 180, from.z + 180);
    return glm::length(ShortestTurn(other, to)) < glm::length(ShortestTurn(from, to)) ? other : from;
}

Tween Turn(Object& object, Channel channel, Vec3 degrees, float seconds, RotateMode mode) {
    return Play(object, seconds, [&object, channel, degrees, mode](bool relative) -> Pose {
        // This mode ignores both the channel and `relative`: the degrees are always a turn from
        // the local rotation at the start. Multiplying on the right applies them about the
        // object's own axes.
        if (mode == RotateMode::OwnAxes) {
            return [&object, degrees, from = object.LocalRotation()](float progress) {
                object.SetLocalRotation(from * FromEuler(degrees * progress));
            };
        }
        Vec3 from = channel.Get(object);
        // Without the shortest way the plain difference counts, so going from 0 to 720 makes two
        // full turns.
        Vec3 turn = relative ? degrees : degrees - from;
        if (!relative && mode == RotateMode::Shortest) {
            // The reading must be chosen first, as the turn is measured from it and added to it.
            from = NearestReading(from, degrees);
            turn = ShortestTurn(from, degrees);
        }
        return [&object, channel, from, turn](float progress) { channel.Set(object, from + turn * progress); };
    });
}

Tween Arcs(Object& object, Channel channel, Vec3 to, float power, int jumps, float seconds) {
    const auto motion = [&object, channel, to, power, jumps](bool relative) -> Pose {
        const Vec3 from = channel.Get(object);
        return [&object, channel, from, way = relative ? to : to - from, power, jumps](float progress) {
            // `arc` runs from 0 to 1 within each jump. With 2 jumps, progress 0.25 gives 0.5 and
            // the full height `power`; at the start and end of a jump the lift is 0. Fewer than
            // one jump counts as one.
            const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
            channel.Set(object, from + way * progress + kUp * (4 * power * arc * (1 - arc)));
        };
    };
    // Linear, as the parabola already shapes each jump; another ease would squeeze some jumps and
    // stretch others.
    return Play(object, seconds, motion).Ease(Ease::Linear);
}

/// Swings through offsets from the start value and back to it. `offset` is told each swing's number, and the share of
/// the swings that is left.
Tween Swings(Object& object, Channel channel, float seconds, int vibrato,
             const std::function<Vec3(int, float)>& offset) {
    // At least two swings, one out and one back. A vibrato of 10 over half a second gives 5.
    const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    std::vector<Vec3> offsets(count + 1, kZero);
    // The first and last offsets stay zero, so the motion starts and ends at the start value. With
    // 5 swings the shares passed are 1, 0.8, 0.6 and 0.4. `offset` is called only here, before the
    // function returns, so callers may capture their locals by reference.
    for (int i = 0; i + 1 < count; ++i)
        offsets[i + 1] = offset(i, 1 - static_cast<float>(i) / static_cast<float>(count));

    const auto motion = [&object, channel, offsets, count](bool /*relative*/) -> Pose {
        return [&object, channel, offsets, count, from = channel.Get(object)](float progress) {
            const float place = Clamp01(progress) * static_cast<float>(count);
            // At progress 1 the place equals `count`; the cap keeps `swing + 1` inside the list,
            // and the share of 1 then lands on the final zero.
            const int swing = std::min(static_cast<int>(place), count - 1);
            const float share = Eased(Ease::OutQuad, place - static_cast<float>(swing));
            channel.Set(object, from + Lerp(offsets[swing], offsets[swing + 1], share));
        };
    };
    return Play(object, seconds, motion).Ease(Ease::Linear);
}

Tween Shake(Object& object, Channel channel, Vec3 strength, float seconds, ShakeStyle style) {
    static Generator chance = Random::NewGenerator("shake");
    Vec3 direction = Normalized(chance.InsideUnitSphere());
    return Swings(object, channel, seconds, style.vibrato, [&](int /*swing*/, float left) {
        // Each swing goes to the opposite side, turned by up to `randomness` degrees about a
        // random axis. At 0 the shake stays on one line. The directions are drawn when the tween
        // is made, so its loops repeat them.
        direction = AngleAxis(chance.Range(0.0f, style.randomness), chance.InsideUnitSphere()) * -direction;
        return direction * strength * (style.fadeOut ? left : 1);
    });
}

Tween Punch(Object& object, Channel channel, Vec3 punch, float seconds, PunchStyle style) {
    return Swings(object, channel, seconds, style.vibrato, [&](int swing, float left) {
        // Even swings go with the punch, odd ones against it by the share `elasticity`. A punch of
        // 10 with elasticity 0.5 and 5 swings visits 10, -4, 6 and -2, then 0. With elasticity 0
        // it never passes the start value.
        return punch * left * (swing % 2 == 0 ? 1 : -Clamp01(style.elasticity));
    });
}

}  // namespace

Tween Move(const Ref<Object>& object, Vec3 to, float seconds) {
    return Whole(*object, kPosition, to, seconds);
}

Tween MoveX(const Ref<Object>& object, float to, float seconds) {
    return Axis(*object, kPosition, 0, to, seconds);
}

Tween MoveY(const Ref<Object>& object, float to, float seconds) {
    return Axis(*object, kPosition, 1, to, seconds);
}

Tween MoveZ(const Ref<Object>& object, float to, float seconds) {
    return Axis(*object, kPosition, 2, to, seconds);
}

Tween MoveLocal(const Ref<Object>& object, Vec3 to, float seconds) {
    return Whole(*object, kLocalPosition, to, seconds);
}

Tween MoveLocalX(const Ref<Object>& object, float to, float seconds) {
    return Axis(*object, kLocalPosition, 0, to, seconds);
}

Tween MoveLocalY(const Ref<Object>& object, float to, float seconds) {
    return Axis(*object, kLocalPosition, 1, to, seconds);
}

Tween MoveLocalZ(const Ref<Object>& object, float to, float seconds) {
    return Axis(*object, kLocalPosition, 2, to, seconds);
}

Tween Rotate(const Ref<Object>& object, Vec3 degrees, float seconds, RotateMode mode) {
    // With `RotateMode::OwnAxes` the channel plays no part, so this does the same as RotateLocal.
    return Turn(*object, kEuler, degrees, seconds, mode);
}

Tween RotateLocal(const Ref<Object>& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(*object, kLocalEuler, degrees, seconds, mode);
}

Tween Scale(const Ref<Object>& object, Vec3 to, float seconds) {
    return Whole(*object, kScale, to, seconds);
}

Tween Scale(const Ref<Object>& object, float to, float seconds) {
    return Whole(*object, kScale, Vec3(to), seconds);
}

Tween Jump(const Ref<Object>& object, Vec3 to, float power, int jumps, float seconds) {
    return Arcs(*object, kPosition, to, power, jumps, seconds);
}

Tween JumpLocal(const Ref<Object>& object, Vec3 to, float power, int jumps, float seconds) {
    return Arcs(*object, kLocalPosition, to, power, jumps, seconds);
}

Tween ShakePosition(const Ref<Object>& object, Vec3 strength, float seconds, ShakeStyle style) {
    // Shakes and punches use local channels, so the object still follows a moving parent. They
    // write start plus offset, so another tween on the same channel would be overwritten or
    // overwrite them.
    return Shake(*object, kLocalPosition, strength, seconds, style);
}

Tween ShakeRotation(const Ref<Object>& object, Vec3 degrees, float seconds, ShakeStyle style) {
    return Shake(*object, kLocalEuler, degrees, seconds, style);
}

Tween ShakeScale(const Ref<Object>& object, Vec3 strength, float seconds, ShakeStyle style) {
    return Shake(*object, kScale, strength, seconds, style);
}

Tween PunchPosition(const Ref<Object>& object, Vec3 punch, float seconds, PunchStyle style) {
    return Punch(*object, kLocalPosition, punch, seconds, style);
}

Tween PunchRotation(const Ref<Object>& object, Vec3 degrees, float seconds, PunchStyle style) {
    // The offsets are added to the angles one by one, without looking for the shortest turn.
    return Punch(*object, kLocalEuler, degrees, seconds, style);
}

Tween PunchScale(const Ref<Object>& object, Vec3 punch, float seconds, PunchStyle style) {
    return Punch(*object, kScale, punch, seconds, style);
}

}  // namespace Engine::Tweens
