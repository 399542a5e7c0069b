#pragma once

#include "playtest/driver.h"

namespace Playtest::TankBrawl {

/// Rams the weakest bot it can hurt, keeps clear of stronger ones, and clears the arena.
void Play(Driver& driver);
/// Goes straight for the strongest bot, and is destroyed.
void Lose(Driver& driver);

}  // namespace Playtest::TankBrawl
