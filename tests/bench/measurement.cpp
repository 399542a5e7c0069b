#include "bench/measurement.h"

#include "bench/fresh_process.h"
#include "bench/timing.h"

#include <sys/resource.h>

namespace Bench {
namespace {

/// One frame in this many has its passes timed. Waiting for each pass slows it, and leaves the rasteriser idle for the
/// frame after it, which is the quicker for it: neither is counted as a frame.
constexpr int kTimedPassEvery = 5;

/// What the process spent on being loaded and linked. Forked runs skip that, so it is added to their start time.
const double kLinkingMs = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;

Measurement Play(const Case& benchCase, const std::filesystem::path& folder) {
    Measurement result;
    WriteFileSafely(folder / "preferences.json", benchCase.preferences);
    const auto started = Clock::now();
    Playtest::Driver driver({.dataFolder = folder});
    driver.Frame();
    driver.Draw().Finish();
    result.start = kLinkingMs + MillisecondsSince(started);

    driver.Enter("JandorScene");
    driver.Draw();
    const auto requested = Clock::now();
    Scenes::Load(benchCase.scene);
    driver.Frame();
    // Until its first frame is drawn, since that may make what the scene shows from the start.
    Engine::Renderer& firstDrawn = driver.Draw();
    result.load = MillisecondsSince(requested);
    firstDrawn.TimePasses(true);

    std::vector<double> frames;
    std::vector<double> logic;
    std::vector<double> triangles;
    std::array<std::vector<double>, Engine::kPassCount> passMs;
    std::array<std::vector<double>, Engine::kPassCount> passTriangles;
    int count = 0;
    driver.frameWrapper = [&](const std::function<void()>& step) {
        // Whether this frame's passes are timed was set when the last one was drawn.
        const bool timesPasses = count % kTimedPassEvery == 0;
        const bool afterTimed = count++ % kTimedPassEvery == 1;
        const auto begun = Clock::now();
        step();
        const double logicMs = MillisecondsSince(begun);
        Engine::Renderer& renderer = driver.Draw();
        const Engine::FrameStatistics drawn = renderer.Statistics();
        renderer.TimePasses(count % kTimedPassEvery == 0);
        if (timesPasses) {
            for (std::size_t pass = 0; pass < Engine::kPassCount; ++pass) {
                passMs[pass].push_back(drawn.passes[pass].ms);
                passTriangles[pass].push_back(drawn.passes[pass].triangles);
            }
            return;
        }
        if (afterTimed) return;
        logic.push_back(logicMs);
        triangles.push_back(static_cast<double>(drawn.triangles));
        frames.push_back(MillisecondsSince(begun));
    };
    benchCase.play(driver);
    for (std::size_t pass = 0; pass < Engine::kPassCount; ++pass) {
        result.passes[pass] = {static_cast<int>(Percentile(passTriangles[pass], 0.5)), Percentile(passMs[pass], 0.5)};
    }

    result.frameMedian = Percentile(frames, 0.5);
    result.frameWorst = Percentile(frames, 0.99);
    result.logicMedian = Percentile(logic, 0.5);
    result.logicWorst = Percentile(logic, 0.99);
    result.triangles = Percentile(triangles, 0.5);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    result.memoryMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return result;
}

}  // namespace

void Measurement::KeepBest(const Measurement& other) {
    using M = Measurement;
    for (const auto figure :
         {&M::frameMedian, &M::frameWorst, &M::logicMedian, &M::logicWorst, &M::load, &M::start, &M::memoryMb}) {
        this->*figure = std::min(this->*figure, other.*figure);
    }
}

std::optional<Measurement> Measure(const Case& benchCase) {
    return InFreshProcess<Measurement>(
        benchCase.scene, [&benchCase](const std::filesystem::path& folder) { return Play(benchCase, folder); });
}

}  // namespace Bench
