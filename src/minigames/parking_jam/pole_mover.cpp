/*
 * Runs the barrier as an endless loop in which each finished tween starts the next step: 5 seconds
 * down, 5 at rest, 6 up, then down again without a pause, so 16 seconds a round.
 */
#include "minigames/parking_jam/pole_mover.h"

namespace ParkingJam::Scripts {
namespace {

constexpr float kLightOffSeconds = 1;
constexpr float kLightOnSeconds = 0.15f;
constexpr float kSinkSeconds = 5;
constexpr float kRestSeconds = 5;
constexpr float kRiseSeconds = 6;

}  // namespace

void PoleMover::Bind(Binder& settings) {
    settings.Required("startPosy", startPosy);
    settings.Required("EndPosY", EndPosY);
    settings.Link("trafficLight", trafficLight);
}

void PoleMover::Down() {
    Tweens::Scale(trafficLight, 0, kLightOffSeconds);
    Tweens::MoveY(Self(), EndPosY, kSinkSeconds).OnComplete(this, [this] { After(kRestSeconds, &PoleMover::Up); });
}

// The light grows back within 0.15 seconds, so it shows long before the pole is up.
void PoleMover::Up() {
    Tweens::Scale(trafficLight, 1, kLightOnSeconds);
    Tweens::MoveY(Self(), startPosy, kRiseSeconds).OnComplete(this, &PoleMover::Down);
}

}  // namespace ParkingJam::Scripts
