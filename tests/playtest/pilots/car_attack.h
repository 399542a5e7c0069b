#pragma once

#include "playtest/driver.h"

namespace Playtest {

/// Smashes what it can, goes for the big buildings once it may, and keeps clear of stronger cars.
void PlayCarAttack(Driver& driver);
/// Starts the match and hunts the nearest stronger car until it has lost.
void LoseCarAttack(Driver& driver);

}  // namespace Playtest
