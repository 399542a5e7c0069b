#pragma once

#include <functional>

/// The one calendar clock that every timer reads, so that a test can move it.
namespace Engine::WallClock {

/// Seconds since 1970-01-01 UTC.
double Now();
/// Replaces the clock; an empty function restores the machine's.
void SetSource(std::function<double()> source);
/// Shifts the clock, as a player who changes the device's date would.
void Jump(double seconds);

}  // namespace Engine::WallClock
