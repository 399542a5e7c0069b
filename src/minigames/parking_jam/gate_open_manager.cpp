/*
 * Answers a car at the gate with two routines that run side by side, one for the gate's swing and
 * one for the sound and confetti, so neither wait delays the other.
 */
#include "minigames/parking_jam/gate_open_manager.h"

#include "minigames/parking_jam/audio_manager.h"

namespace ParkingJam::Scripts {
namespace {

constexpr Vec3 kOpen{0, 0, -60};  ///< Degrees.
constexpr float kSwingSeconds = 0.5f;
constexpr float kHeldOpen = 1;
constexpr float kCheerDelay = 0.5f;

}  // namespace

void GateOpenManager::Bind(Binder& settings) {
    settings.Link("Gate", Gate);
    settings.Link("carPassConfetti", carPassConfetti);
}

void GateOpenManager::OnTriggerEnter(Collider& /*other*/) {
    Start(Swing());
    Start(Cheer());
}

Routine GateOpenManager::Swing() {
    Tweens::RotateLocal(Gate, kOpen, kSwingSeconds);
    // Counted from the start of the swing: 0.5 s opening, 0.5 s at rest, then 0.5 s closing.
    co_await Seconds(kHeldOpen);
    Tweens::RotateLocal(Gate, kZero, kSwingSeconds);
}

Routine GateOpenManager::Cheer() {
    co_await Seconds(kCheerDelay);
    AudioManager::audioManagerinstance->PlayCarPassSfx();
    // Confetti left from an earlier car is stopped so that the burst starts afresh.
    if (carPassConfetti->IsPlaying()) carPassConfetti->Stop();
    carPassConfetti->Play();
}

}  // namespace ParkingJam::Scripts
