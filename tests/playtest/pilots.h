#pragma once

#include "playtest/driver.h"

namespace Playtest {

/// Starts the active scene's level and plays it until its end panel shows. Fails if it loses, or after `seconds`.
/// A pilot may read the scene, but acts only through the driver's pointer.
void Autoplay(Driver& driver, float seconds);

}  // namespace Playtest
