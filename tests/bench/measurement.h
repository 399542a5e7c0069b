#pragma once

#include <array>
#include <optional>

#include "bench/cases.h"
#include "engine/render/statistics.h"

namespace Bench {

/// Times are milliseconds.
struct Measurement {
    double frameMedian = 0;
    double frameWorst = 0;  ///< The 99th percentile.
    double logicMedian = 0;
    double logicWorst = 0;
    double load = 0;   ///< From the request to the end of the scene's first frame of logic.
    double start = 0;  ///< From the process's start to its first drawn frame.
    double memoryMb = 0;
    double triangles = 0;  ///< The median frame's.
    /// The median of each pass over the frames whose passes were timed, which count in no other figure.
    std::array<Engine::PassFigures, Engine::kPassCount> passes{};

    /// Keeps the better of each figure.
    void KeepBest(const Measurement& other);
};

/// Plays the case in a fresh process, drawing every frame to its end. Nothing if the pilot or the game failed.
std::optional<Measurement> Measure(const Case& benchCase);

}  // namespace Bench
