/*
 * Holds a coin still for two seconds, then moves it toward the driver's object a little each
 * frame, and destroys it once it is near enough.
 */
#include "minigames/car_attack/coins.h"

#include "minigames/car_attack/joystick_controller.h"

namespace CarAttack {
namespace {

constexpr float kSecondsAtRest = 2;

}  // namespace

void CoinMovement::Bind(Binder& settings) {
    settings.Value("moveSpeed", moveSpeed);
    settings.Value("destroyDistanceThreshold", destroyDistanceThreshold);
}

void CoinMovement::OnFirstFrame() {
    if (const auto* driver = FindComponent<Game::Controllers::JoystickController>()) target = driver->Self();
    After(kSecondsAtRest, &CoinMovement::EnableMovement);
}

void CoinMovement::OnFrame() {
    // Without a driver on the first frame the target stays empty, and this never moves the coin.
    if (!canMove || !target) return;
    Self().SetPosition(MoveTowards(Self().Position(), target->Position(), moveSpeed * Time::Delta()));
    if (glm::distance(Self().Position(), target->Position()) <= destroyDistanceThreshold) Self().Destroy();
}

}  // namespace CarAttack
