#include "engine/render/gl/pass_clock.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

void PassClock::Start() {
    if (!on) return;
    glFinish();
    last = std::chrono::steady_clock::now();
}

void PassClock::Charge(Pass pass, FrameStatistics& statistics) {
    if (!on) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    statistics[pass].ms += std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
}

}  // namespace Engine::Gl
