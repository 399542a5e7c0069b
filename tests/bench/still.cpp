/*
 * Plays a case up to a chosen moment, then draws that one frame again and again while the game
 * stands still, so that drawing is timed alone. MeasureStill prepares the scene in a forked
 * process and hooks the driver's frames; at the chosen frame the hook calls DrawOver and leaves
 * the pilot by an exception. DrawOver makes two rounds of draws, one for the whole frame and one
 * for its passes.
 */
#include "bench/still.h"

#include <ctime>

#include "bench/fresh_process.h"
#include "bench/timing.h"

namespace Bench {
namespace {

constexpr int kDraws = 60;

/// Ends the pilot's play once the frame has been measured.
struct Measured {};

// Counts only the calling thread's processor time, so waiting and the work of other threads are
// left out.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Still DrawOver(Playtest::Driver& driver) {
    Still result;
    std::vector<double> frames;
    std::vector<double> gameThread;
    std::array<std::vector<double>, Engine::kPassCount> passMs;
    std::array<std::vector<double>, Engine::kPassCount> passCpuMs;
    Engine::Renderer& renderer = driver.Draw();
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto begun = Clock::now();
        const double work = ThreadCpuMs();
        driver.Draw();
        frames.push_back(MillisecondsSince(begun));
        gameThread.push_back(ThreadCpuMs() - work);
    }
    // Pass timing starts only after the first round, because waiting for each pass would slow the
    // whole frames timed there.
    renderer.TimePasses(true);
    for (int draw = 0; draw < kDraws; ++draw) {
        const Engine::FrameStatistics& drawn = driver.Draw().Statistics();
        for (std::size_t pass = 0; pass < Engine::kPassCount; ++pass) {
            passMs[pass].push_back(drawn.passes[pass].ms);
            passCpuMs[pass].push_back(drawn.passes[pass].cpuMs);
            // Overwritten by each draw, so the last one's count stays.
            result.passes[pass].triangles = drawn.passes[pass].triangles;
        }
    }
    renderer.TimePasses(false);
    // Every draw does the same work, so the quickest is the one that the rest of the machine disturbed least.
    result.frameFastest = std::ranges::min(frames);
    result.gameThreadMs = Percentile(gameThread, 0.5);
    for (std::size_t pass = 0; pass < Engine::kPassCount; ++pass) {
        result.passes[pass].ms = std::ranges::min(passMs[pass]);
        // Elapsed time takes the quickest draw, but processor time the median one.
        result.passes[pass].cpuMs = Percentile(passCpuMs[pass], 0.5);
    }
    return result;
}

}  // namespace

void Still::KeepBest(const Still& other) {
    frameFastest = std::min(frameFastest, other.frameFastest);
    gameThreadMs = std::min(gameThreadMs, other.gameThreadMs);
    // Triangle counts are not merged; those of the first run stay.
    for (std::size_t pass = 0; pass < Engine::kPassCount; ++pass) {
        passes[pass].ms = std::min(passes[pass].ms, other.passes[pass].ms);
        passes[pass].cpuMs = std::min(passes[pass].cpuMs, other.passes[pass].cpuMs);
    }
}

std::optional<Still> MeasureStill(const Case& benchCase, float seconds, const std::filesystem::path& picture) {
    return InFreshProcess<Still>(benchCase.scene, [&](const std::filesystem::path& folder) {
        // Written before the driver is created, so that the stored progress is in place when the
        // game starts.
        WriteFileSafely(folder / "preferences.json", benchCase.preferences);
        Playtest::Driver driver({.dataFolder = folder});
        driver.Frame();
        driver.Enter("JandorScene");
        Scenes::Load(benchCase.scene);
        driver.Frame();
        std::optional<Still> result;
        int frames = 0;
        driver.frameWrapper = [&](const std::function<void()>& step) {
            step();
            // Counts 60 frames to a second: for 2 seconds, frames 1 to 119 return here and frame
            // 120 is measured.
            if (++frames < seconds * 60) return;
            result = DrawOver(driver);
            // Draws once more after the figures are complete, so reading the pixels back and
            // writing the file cost them nothing.
            if (!picture.empty()) WritePng(picture, driver.Draw().ReadPixels());
            throw Measured{};
        };
        try {
            // The exception carries no data, since `result` is filled before it is thrown. Other
            // exceptions pass through and fail the run.
            benchCase.play(driver);
        } catch (const Measured&) {
        }
        // Reached when the play is shorter than the time asked for; thrown in the child, it
        // becomes an empty result in the parent.
        if (!result) throw std::runtime_error("the pilot ended before the frame to measure");
        return *result;
    });
}

}  // namespace Bench
