/*
 * Keeps the scaled and unscaled clocks and deals out physics steps. BeginFrame comes first in a
 * frame and banks its scaled time; NextPhysicsStep then spends that in fixed steps until it
 * returns false, and StepFraction tells what is left over.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

// Keeps the step above zero even for a slow motion of 0: StepFraction divides by it, and the step
// loop ends only because each step uses up time.
constexpr float kShortestStep = 0.001f;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    float fixedStep = kDefaultFixedStep;
    double unstepped = 0;   ///< Scaled time that physics has yet to catch up with.
    float currentStep = 0;  ///< 0 outside a physics step.
    int frameRate = kHighestFrameRate;
    bool held = false;
} game;

}  // namespace

float Delta() {
    return game.currentStep > 0 ? game.currentStep : game.delta;
}

float UnscaledDelta() {
    return game.unscaledDelta;
}

double Now() {
    return game.now;
}

double UnscaledNow() {
    return game.unscaledNow;
}

std::uint64_t FrameCount() {
    return game.frame;
}

float Scale() {
    return game.scale;
}

void SetScale(float scale) {
    game.scale = std::max(scale, 0.0f);
}

float FixedStep() {
    return game.fixedStep;
}

void SetFixedStep(float step) {
    game.fixedStep = std::max(step, kShortestStep);
}

void SetSlowMotion(float scale) {
    SetScale(scale);
    SetFixedStep(kDefaultFixedStep * scale);
}

int TargetFrameRate() {
    return game.frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    game.frameRate = std::clamp(framesPerSecond, 1, kHighestFrameRate);
}

void SetHeld(bool held) {
    game.held = held;
}

bool IsHeld() {
    return game.held;
}

void BeginFrame(float realSeconds) {
    ++game.frame;
    game.unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    game.delta = game.unscaledDelta * game.scale;
    game.unscaledNow += game.unscaledDelta;
    // Under a hold, real time and both deltas go on, but scaled time and physics stand still.
    if (game.held) return;
    game.now += game.delta;
    game.unstepped += game.delta;
}

bool NextPhysicsStep() {
    // With 0.05 banked and a step of 0.02, two calls return true and leave 0.01, half a step. The
    // call that returns false also sets Delta back to the frame's length.
    game.currentStep = !game.held && game.unstepped >= game.fixedStep ? game.fixedStep : 0;
    game.unstepped -= game.currentStep;
    return game.currentStep > 0;
}

float StepFraction() {
    return std::min(static_cast<float>(game.unstepped / game.fixedStep), 1.0f);
}

}  // namespace Engine::Time
