#pragma once

#include <chrono>

#include "engine/render/statistics.h"

namespace Engine::Gl {

/// Charges the time of each pass to it, for the bench. A software rasteriser draws behind the caller's back, so each
/// charge waits for it to finish: a timed frame is a little slower than one that is not, and is not to be counted as
/// one. While it is off, nothing waits and nothing is timed.
class PassClock {
public:
    void SetOn(bool on) { this->on = on; }
    bool IsOn() const { return on; }

    /// Waits for what came before, so that the first charge holds only its own pass.
    void Start();
    /// Waits for what has been drawn since the last charge, and adds its time to `pass`.
    void Charge(Pass pass, FrameStatistics& statistics);

private:
    bool on = false;
    std::chrono::steady_clock::time_point last;
    double lastCpuMs = 0;
};

}  // namespace Engine::Gl
