/*
 * Implements the scalar, vector and rotation helpers over GLM, taking and giving degrees while the
 * trigonometry runs in radians. Repeat carries the wrapping of angles and PingPong. Normalized
 * gives exactly zero for a vector that is too short, and AngleAxis and LookRotation test for that
 * zero to fall back to no rotation. Rotations passed in are expected to be unit quaternions,
 * except in ToEuler, which normalizes first.
 */
#include "engine/math/math.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kTiny = 1e-6f;

/// Rounding must not turn an angle of 0 into 359.99999.
float WrapAngle(float degrees) {
    constexpr float kNoise = 1e-4f;
    const float wrapped = Repeat(degrees, 360);
    return wrapped < kNoise || wrapped > 360 - kNoise ? 0 : wrapped;
}

// Uses the exact solution of the spring, so a long frame cannot make it blow up. From rest with an
// offset of 1, a smoothTime of 1 and a step of 1, stiffness is 2, drift 2 and decay 0.135, which
// leaves 3 * 0.135, about 0.41.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

template <class T>
T UnitOrZero(T vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : T(0);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float Repeat(float value, float length) {
    // The floor lifts negatives: -30 with a length of 360 gives 330. The clamp catches rounding at
    // either end. `length` must be above zero.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 5 wraps to 5 within 6, lies 2 from the middle, and gives 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Unlike an arc cosine this stays precise near 0 and 180, and the vectors need not be of unit
    // length.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is the forward axis, and its level part is the cosine of the pitch. As that
    // is never negative, pitch stays within 90 degrees either way.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    if (level < 1e-5) {
        // Looking straight up or down, yaw and roll are the same turn: it is all told as yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
        radians.z = 0;
    }
    const Vec3 degrees(glm::degrees(radians));
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward`, so any sideways axis will do: this takes world right, or world
    // forward where `z` is close to right, less its part along `z`.
    if (x == kZero) x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? kRight : kForward, z)));
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Equal rotations return here at once, before the division by their angle.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result is from 0 to 180.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
