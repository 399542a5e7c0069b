#pragma once

#include <cstdint>

/// Game time, in seconds.
namespace Engine::Time {

inline constexpr float kDefaultFixedStep = 0.02f;
inline constexpr float kLongestFrame = 0.1f;
inline constexpr int kHighestFrameRate = 60;

/// The scaled length of this frame, or of the step during a physics step.
float Delta();
float UnscaledDelta();
/// Scaled time since the start.
double Now();
double UnscaledNow();
std::uint64_t FrameCount();

// Every scene load restores the scale to 1 and the step to its default.
float Scale();
void SetScale(float scale);
float FixedStep();
void SetFixedStep(float step);
/// Sets the scale and shortens the physics step to match, so that slow motion stays smooth. 1 ends it.
void SetSlowMotion(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// While the game is held, as under an advert, the scene stands still and only objects that outlive scenes run.
void SetHeld(bool held);
bool IsHeld();

// For the frame loop.
void BeginFrame(float realSeconds);
/// Enters the next physics step of this frame; false when none is due.
bool NextPhysicsStep();
/// How far the frame has run past its last physics step, as a share of a step.
float StepFraction();

}  // namespace Engine::Time
