#include "bench/measurement.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

/// What the process spent on being loaded and linked. Forked runs skip that, so it is added to their start time.
const double kLinkingMs = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

Measurement Play(const Case& benchCase, const std::filesystem::path& folder) {
    Measurement result;
    WriteFileSafely(folder / "preferences.json", benchCase.preferences);
    const auto started = Clock::now();
    Playtest::Driver driver({.dataFolder = folder});
    driver.Frame();
    driver.Draw();
    result.start = kLinkingMs + MillisecondsSince(started);

    driver.Enter("JandorScene");
    driver.Draw();
    const auto requested = Clock::now();
    Scenes::Load(benchCase.scene);
    driver.Frame();
    result.load = MillisecondsSince(requested);
    driver.Draw();

    std::vector<double> frames;
    std::vector<double> logic;
    std::vector<double> triangles;
    driver.frameWrapper = [&](const std::function<void()>& step) {
        const auto begun = Clock::now();
        step();
        logic.push_back(MillisecondsSince(begun));
        triangles.push_back(static_cast<double>(driver.Draw().Statistics().triangles));
        frames.push_back(MillisecondsSince(begun));
    };
    benchCase.play(driver);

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

[[noreturn]] void RunChild(const Case& benchCase, const std::filesystem::path& folder, int output) {
    try {
        const Measurement result = Play(benchCase, folder);
        _exit(write(output, &result, sizeof result) == sizeof result ? 0 : 1);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}: {}\n", benchCase.scene, error.what());
        _exit(1);
    }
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
    std::string folder = std::filesystem::temp_directory_path() / "jandor-bench-XXXXXX";
    int ends[2];
    if (!mkdtemp(folder.data()) || pipe(ends) != 0) throw std::system_error(errno, std::generic_category());
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) RunChild(benchCase, folder, ends[1]);

    close(ends[1]);
    Measurement result;
    const bool complete = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    std::filesystem::remove_all(folder);
    return complete ? std::optional(result) : std::nullopt;
}

}  // namespace Bench
