#pragma once

#include "engine/core/wall_clock.h"
#include "platform/device.h"

namespace Vorlan {

inline constexpr long long kTicksPerSecond = 10'000'000;

/// The local clock in steps of 100 ns since the year 1, which is how some stored moments are written.
inline long long LocalClockTicks() {
    constexpr long long kSecondsBefore1970 = 62'135'596'800;
    const double now = Engine::WallClock::Now();
    return (kSecondsBefore1970 + Platform::Device::UtcOffset(now)) * kTicksPerSecond +
           static_cast<long long>(now * kTicksPerSecond);
}

}  // namespace Vorlan
