#pragma once

#include "playtest/driver.h"

namespace Playtest::Climber {

// Radii on the drawing pad, in screen units.
inline constexpr float kSmallWheel = 140;
inline constexpr float kLargeWheel = 275;

/// Closes the store, and draws small wheels for tunnels and large ones for all else.
void Play(Driver& driver);

/// The middle of the drawing pad on the screen.
Vec2 PadCenter();
void DrawCircle(Driver& driver, float radius);

}  // namespace Playtest::Climber
