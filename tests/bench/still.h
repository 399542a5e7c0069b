#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "bench/cases.h"
#include "engine/render/statistics.h"

namespace Bench {

/// One frame of a scene drawn again and again: far steadier than frames in play, for seeing what a change to the
/// drawing gained. Times are milliseconds.
struct Still {
    double frameFastest = 0;  ///< Drawn untimed, each to its end.
    /// The work of the game's own thread for a frame, the median: the rasteriser prepares every triangle there, while
    /// its own threads fill the pixels.
    double gameThreadMs = 0;
    /// Each pass at its fastest.
    std::array<Engine::PassFigures, Engine::kPassCount> passes{};

    void KeepBest(const Still& other);
};

/// Plays the case for `seconds` in a fresh process, then draws its frame over and over. With a `picture` file, saves
/// the frame there too, to be looked at beside the figures.
std::optional<Still> MeasureStill(const Case& benchCase, float seconds, const std::filesystem::path& picture = {});

}  // namespace Bench
