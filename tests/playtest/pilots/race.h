#pragma once

#include "playtest/driver.h"

namespace Playtest {

/// What the race's pilot steers for.
enum class RaceAim { Win, Crash };

/// Gets past whatever the hub shows first, and taps to start.
void StartRace(Driver& driver);
/// Holds and steers until the finish line, the end of a chase or a fail.
void SteerRace(Driver& driver, RaceAim aim);
/// Plays a whole level, until its end panel shows.
void PlayRace(Driver& driver);

}  // namespace Playtest
