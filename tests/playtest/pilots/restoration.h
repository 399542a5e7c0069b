#pragma once

#include "playtest/driver.h"

namespace Playtest::Restoration {

/// Rubs the car in sweeps from side to side, then goes after the spots that are left, as a person who looks for them
/// would, through both phases until the win panel shows.
void Play(Driver& driver);

}  // namespace Playtest::Restoration
