#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace App {

float FramePacer::Wait(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from slowing the rate; a late frame is not made up.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const std::chrono::duration<float> elapsed = due - last;
    last = due;
    return elapsed.count();
}

}  // namespace App
