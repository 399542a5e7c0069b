/*
 * Splits a frame's wall time and processor time among its passes: after `Start`, each `Charge`
 * takes what has gone by since the call before it.
 */
#include "engine/render/gl/pass_clock.h"

#include <GLES3/gl3.h>

#include <ctime>

namespace Engine::Gl {
namespace {

// Sums all of the process's threads, so a pass drawn on several can be charged more of this than
// of wall time.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

void PassClock::Start() {
    if (!on) return;
    glFinish();
    last = std::chrono::steady_clock::now();
    lastCpuMs = ProcessCpuMs();
}

void PassClock::Charge(Pass pass, FrameStatistics& statistics) {
    if (!on) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    statistics[pass].ms += std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
    const double cpuMs = ProcessCpuMs();
    statistics[pass].cpuMs += cpuMs - lastCpuMs;
    lastCpuMs = cpuMs;
}

}  // namespace Engine::Gl
