#pragma once

#include "playtest/driver.h"

namespace Playtest::CarEvolution {

/// Steers through the green gates and round the obstacles, then taps seven times a second through the drag race.
void Play(Driver& driver);
/// Steers into the first obstacle of the level.
void LoseToObstacle(Driver& driver);
/// Takes the good gates but never taps in the drag race.
void LoseToRival(Driver& driver);

}  // namespace Playtest::CarEvolution
