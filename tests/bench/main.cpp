/*
 * Runs the bench from the command line: it picks the cases, measures each as often as asked,
 * prints the best figures beside their budgets, and returns 1 if a measurement failed. A figure
 * over its budget is only marked OVER and does not change the exit code. With --still a case goes
 * through MeasureStill, otherwise through Measure; the journey and the shipped size follow after
 * the loop. The cores are limited before anything is measured, because forked runs inherit that
 * limit, and the peer is stored before the first line that is judged by it.
 */
#include <fmt/core.h>
#include <sched.h>

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "bench/journey.h"
#include "bench/measurement.h"
#include "bench/shipped.h"
#include "bench/smash.h"
#include "bench/still.h"

namespace {

using Bench::Measurement;

/// The budgets are those of a machine with eight cores.
constexpr int kCores = 8;

/// Keeps the bench, and every thread that it starts, to the first `cores` of the cores that it may use, and the
/// software rasteriser to as many threads. Whoever sets the rasteriser's count decides it.
void KeepToCores(int cores) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    int count = 0;
    // Takes the lowest-numbered cores of those allowed: with 2, 3, 6 and 7 allowed and two wanted,
    // it keeps 2 and 3.
    for (int cpu = 0; cpu < CPU_SETSIZE && count < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &kept);
            ++count;
        }
    }
    if (sched_setaffinity(0, sizeof kept, &kept) != 0) return;
    // Uses the number of cores found, which can be below the number asked for. The final 0 leaves
    // a value already in the environment alone.
    setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 0);
    if (count < cores) fmt::print("only {} cores: the figures are slower than those of the budgets\n", count);
}

// Measures once and then up to `runs` times in all, merging with KeepBest. That works figure by
// figure, so the result can mix runs: frames of 5 and 7 ms with loads of 90 and 80 ms give 5 and
// 80. A single failed run gives nothing, whatever the others measured.
template <class Figures>
std::optional<Figures> BestOf(int runs, const std::function<std::optional<Figures>()>& measure) {
    std::optional<Figures> best = measure();
    for (int run = 1; best && run < runs; ++run) {
        const std::optional<Figures> next = measure();
        if (!next) return std::nullopt;
        best->KeepBest(*next);
    }
    return best;
}

// The comparison uses the unrounded figure: 4.04 against 4 is shown as 4.0 and still marked OVER,
// while a figure equal to its budget is not.
std::string Beside(double figure, double budget) {
    return fmt::format("{:.1f}/{}{}", figure, budget, figure > budget ? " OVER" : "");
}

/// What a peer measured in the same run: frame median and 99th percentile in milliseconds, first frame in seconds and
/// peak memory in MiB, as its measuring script prints them. Frames, start and memory are judged only beside it.
struct Peer {
    // main fills this by position from the four values of --peer, so the order of the fields must
    // match the order of that option.
    double frameMedian = 0, frameWorst = 0, startSeconds = 0, memoryMib = 0;
};
// Empty without --peer; frame figures are then printed without a verdict.
std::optional<Peer> peer;

std::string FrameBeside(double median, double worst) {
    if (!peer) return fmt::format("frame {:.1f}, {:.1f} (give --peer to judge)", median, worst);
    return fmt::format("frame {}, {}", Beside(median, peer->frameMedian), Beside(worst, peer->frameWorst));
}

void PrintPasses(const std::array<Engine::PassFigures, Engine::kPassCount>& figures) {
    std::string passes;
    for (std::size_t pass = 0; pass < Engine::kPassCount; ++pass) {
        // Leaves out a pass that would print as 0.00 ms and drew no triangles.
        if (figures[pass].ms < 0.005 && figures[pass].triangles == 0) continue;
        passes += fmt::format(" {}={:.2f}ms/{}", Engine::kPassNames[pass], figures[pass].ms, figures[pass].triangles);
    }
    fmt::print("    passes (ms/triangles):{}\n", passes);
}

void Print(const Bench::Case& benchCase, const Measurement& m) {
    fmt::print(
        "scene={} frame_p50_ms={:.2f} frame_p99_ms={:.2f} logic_p50_ms={:.2f} logic_p99_ms={:.2f} load_ms={:.1f}\n",
        benchCase.scene, m.frameMedian, m.frameWorst, m.logicMedian, m.logicWorst, m.load);
    // Logic is held to the same 1 ms median and 4 ms 99th percentile in each scene, while the load
    // budget belongs to the case.
    fmt::print("    against budget: {}; logic {}, {}; load {}; {:.0f} triangles\n",
               FrameBeside(m.frameMedian, m.frameWorst), Beside(m.logicMedian, 1), Beside(m.logicWorst, 4),
               Beside(m.load, benchCase.loadBudget), m.triangles);
    PrintPasses(m.passes);
}

void Print(const Bench::Smash& s) {
    fmt::print(
        "smash=CarAttack impact_p50_ms={:.2f} impact_p99_ms={:.2f} most_in_the_air={} median_in_the_air={} "
        "frame_p50_ms={:.2f} frame_p99_ms={:.2f} logic_p50_ms={:.2f} logic_p99_ms={:.2f}\n",
        s.impactMedian, s.impactWorst, s.mostInTheAir, s.medianInTheAir, s.frameMedian, s.frameWorst, s.logicMedian,
        s.logicWorst);
    // Frames are only kept as crowd frames once kCrowd fragments fly. Without them the crowd
    // figures are zeros, which would seem to be within budget, so the line reports the missing
    // crowd as OVER instead.
    const std::string crowd =
        s.mostInTheAir < Bench::Smash::kCrowd
            ? fmt::format("never {} in the air OVER", Bench::Smash::kCrowd)
            : fmt::format("with {} in the air: {}; logic {}, {}", Bench::Smash::kCrowd,
                          FrameBeside(s.frameMedian, s.frameWorst), Beside(s.logicMedian, 1), Beside(s.logicWorst, 4));
    fmt::print("    against budget: a car's impact adds to a frame {}; {}\n", Beside(s.impactWorst, 2), crowd);
}

}  // namespace

// The try spans the whole body, so a standard exception from any step ends in a message on
// standard error and exit code 1.
int main(int argc, char** argv) try {
    std::string scene;
    int runs = 1;
    // Zero means that the option was not given, since its check accepts only positive numbers.
    float still = 0;
    CLI::App commandLine("Times every scene in play.", "bench");
    commandLine.add_option("scene", scene, "Only this scene");
    commandLine.add_option("--runs", runs, "Report the best of this many runs (1)")->check(CLI::PositiveNumber);
    commandLine
        .add_option("--still", still,
                    "Only draw the frame after this many seconds of play again and again, and time its passes")
        ->check(CLI::PositiveNumber);
    std::filesystem::path pictures;
    commandLine.add_option("--pictures", pictures, "With --still, save each frame measured there as SCENE.png");
    std::vector<double> peerFigures;
    commandLine
        .add_option("--peer", peerFigures,
                    "The peer's four figures from the same run: frame median and 99th percentile (ms), first frame "
                    "(s) and peak memory (MiB)")
        ->expected(4);
    // On --help or a bad option this macro returns from main by itself.
    CLI11_PARSE(commandLine, argc, argv);
    // The option expects exactly four values, so a list that is not empty can be indexed up to 3.
    if (!peerFigures.empty()) peer = Peer{peerFigures[0], peerFigures[1], peerFigures[2], peerFigures[3]};
    KeepToCores(kCores);

    // Stays empty until a case has been measured, which the check after the loop relies on.
    std::optional<double> start;
    double memory = 0;
    bool failed = false;
    for (const Bench::Case& benchCase : Bench::Cases()) {
        if (!scene.empty() && scene != benchCase.scene) continue;
        if (still > 0) {
            const std::optional<Bench::Still> frame = BestOf<Bench::Still>(runs, [&benchCase, still, &pictures] {
                const std::filesystem::path picture =
                    pictures.empty() ? pictures : pictures / (std::string(benchCase.scene) + ".png");
                // Each run writes to the same path, so the picture that remains is the last run's,
                // not necessarily that of the fastest.
                return Bench::MeasureStill(benchCase, still, picture);
            });
            // A failed case is remembered for the exit code, but the remaining cases are still
            // measured.
            failed |= !frame;
            if (!frame) continue;
            fmt::print("still scene={} frame_fastest_ms={:.2f} game_thread_ms={:.2f}\n", benchCase.scene,
                       frame->frameFastest, frame->gameThreadMs);
            PrintPasses(frame->passes);
            std::string work;
            for (std::size_t pass = 0; pass < Engine::kPassCount; ++pass) {
                if (frame->passes[pass].cpuMs >= 0.005) {
                    work += fmt::format(" {}={:.2f}", Engine::kPassNames[pass], frame->passes[pass].cpuMs);
                }
            }
            fmt::print("    work of all threads (ms):{}\n", work);
            // No start time is taken in this mode; the zero only records that something was
            // measured.
            start = 0;
            continue;
        }
        const std::optional<Measurement> result =
            BestOf<Measurement>(runs, [&benchCase] { return Bench::Measure(benchCase); });
        failed |= !result;
        if (!result) continue;
        Print(benchCase, *result);
        // Keeps the quickest start and the highest memory over all cases: starts of 900 and 850 ms
        // leave 850, peaks of 200 and 260 leave 260.
        start = std::min(result->start, start.value_or(result->start));
        memory = std::max(memory, result->memoryMb);
        if (benchCase.scene != "CarAttack") continue;
        // The town under more impacts than a match is likely to bring.
        const std::optional<Bench::Smash> smash = BestOf<Bench::Smash>(runs, Bench::MeasureSmash);
        failed |= !smash;
        if (smash) Print(*smash);
    }
    // Nothing was measured either because the matching cases failed or because no case has the
    // given name, and `failed` tells the two apart.
    if (!start) throw std::invalid_argument(failed ? "nothing was measured" : "no scene is played as " + scene);
    fmt::print("start_ms={:.0f} peak_memory_mb={:.0f}\n", *start, memory);
    // Memory is judged over a journey through every scene, where what each keeps for good adds up.
    std::optional<double> journey;
    // The journey goes through all scenes, so it is skipped when only one was asked for.
    if (scene.empty()) {
        journey = Bench::MeasureJourneyMib();
        failed |= !journey;
        if (journey) fmt::print("journey_peak_mib={:.0f}\n", *journey);
    }
    // The program and its assets are looked for in the folder that the bench was started from by
    // path. If they are not there, no size is printed, and that is not a failure.
    if (const std::optional<double> shipped = Bench::ShippedMib(std::filesystem::path(argv[0]).parent_path())) {
        // The peer's own package.
        constexpr double kPeerPackageMib = 42;
        fmt::print("ships_mib={:.1f}\n    against the peer's package: {}\n", *shipped,
                   Beside(*shipped, kPeerPackageMib));
    }
    if (peer) {
        // The peer's start is given in seconds and ours in milliseconds, so 1.2 becomes 1200
        // before they are compared.
        fmt::print("    against the peer: start {}; memory in one scene {}", Beside(*start, peer->startSeconds * 1000),
                   Beside(memory, peer->memoryMib));
        if (journey) fmt::print(", over the journey {}", Beside(*journey, peer->memoryMib));
        fmt::print("\n");
    }
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
