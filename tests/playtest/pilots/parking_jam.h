#pragma once

#include "playtest/driver.h"

namespace ParkingJam::Scripts {
class Player;
}

namespace Playtest::ParkingJam {

/// Empties the car park by swipes alone: each time, a car whose way out is clear.
void Play(Driver& driver);

/// A car that can drive out now, and the world direction it leaves by; none when every car is blocked.
std::optional<std::pair<::ParkingJam::Scripts::Player*, Vec3>> NextMove();
/// Touches the car and swipes it along `direction`, at a person's pace.
void Swipe(Driver& driver, const ::ParkingJam::Scripts::Player& car, Vec3 direction);

}  // namespace Playtest::ParkingJam
