#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

/// What a distance beyond either end of a path means.
enum class EndOfPath : std::uint8_t { Loop, Reverse, Stop };

struct PathPoint {
    Vec3 position{0};
    float bank = 0;  ///< Degrees that the path leans to the right here.
};

struct PathShape {
    std::vector<PathPoint> points;
    bool closed = false;
    /// At 0 the path flows through its points. Otherwise it runs straight and turns this far before each of them.
    float cornerReach = 0;
};

/// A chain of bezier curves, measured so that it can be asked by distance.
class Spline {
public:
    struct Sample {
        float distance = 0;
        Vec3 position{0};
        Vec3 direction{0, 0, 1};
        float bank = 0;

        /// +z along the path, +y up.
        Quat Rotation() const { return LookRotation(direction) * AngleAxis(-bank, kForward); }
    };

    explicit Spline(PathShape shape = {});

    float Length() const { return samples.back().distance; }
    Sample At(float distance, EndOfPath end = EndOfPath::Stop) const;
    /// The distance along the path of its point nearest to `position`.
    float ClosestDistance(Vec3 position) const;
    std::span<const Sample> Samples() const { return samples; }

private:
    void AddCurve(const PathPoint& from, Vec3 leave, Vec3 arrive, const PathPoint& to);
    void FlowThrough(const PathShape& shape);
    void CutCorners(const PathShape& shape);

    std::vector<Sample> samples;
};

}  // namespace Engine
