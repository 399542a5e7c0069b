#pragma once

#include <chrono>

namespace App {

/// Holds frames to the target rate whatever the display does, because some rules count frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one.
    float Wait(int framesPerSecond);
    /// Forgets the time that has gone by, as after a pause.
    void Restart() { last = due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    /// When the last frame was due. There was none, so the first is due at once: the start is not held back.
    Clock::time_point due{};
};

}  // namespace App
