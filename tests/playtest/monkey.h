#pragma once

#include "playtest/driver.h"

namespace Playtest {

/// Taps and drags at random for `seconds`, half of the time on buttons.
void Monkey(Driver& driver, Generator& chance, float seconds);

}  // namespace Playtest
