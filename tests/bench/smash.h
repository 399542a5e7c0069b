#pragma once

#include <optional>

namespace Bench {

/// The car-attack town under impacts. Times are milliseconds.
struct Smash {
    double impactMedian = 0;  ///< The most that one car's impact on a small building adds to a frame's logic.
    double impactWorst = 0;   ///< The 99th percentile.
    int mostInTheAir = 0;     ///< Fragments released and not yet gone, at the most.
    // Of the frames with `kCrowd` fragments in the air or more.
    int medianInTheAir = 0;
    double frameMedian = 0;
    double frameWorst = 0;
    double logicMedian = 0;
    double logicWorst = 0;

    static constexpr int kCrowd = 300;

    void KeepBest(const Smash& other);
};

/// Hits the buildings of a started match as cars do, first one at a time and then until a crowd of fragments flies,
/// in a fresh process, drawing every frame to its end. Nothing if the game failed or the crowd never gathered.
std::optional<Smash> MeasureSmash();

}  // namespace Bench
