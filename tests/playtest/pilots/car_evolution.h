#pragma once

#include "minigames/car_evolution/game_manager.h"
#include "playtest/driver.h"

namespace Playtest::CarEvolution {

/// Steers through the green gates and round the obstacles, then taps seven times a second through the drag race.
void Play(Driver& driver);
/// Steers into the first obstacle of the level.
void LoseToObstacle(Driver& driver);
/// Takes the good gates but never taps in the drag race.
void LoseToRival(Driver& driver);
/// Steers through every bad gate, round the obstacles, then taps `tapsPerSecond` times a second in the drag race.
/// Throws if the car crashes before the race.
Game::Managers::GameManager::Ending TakeTheBadGates(Driver& driver, float tapsPerSecond);
/// Never steers; taps `tapsPerSecond` times a second in the drag race. Throws if the car crashes before the race.
Game::Managers::GameManager::Ending LetItRun(Driver& driver, float tapsPerSecond);

}  // namespace Playtest::CarEvolution
