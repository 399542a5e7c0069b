/*
 * Turns a list of points into a dense row of samples, each with its distance from the start. The
 * constructor drops repeated points, then lets `FlowThrough` or `CutCorners` choose the bezier
 * handles, while `AddCurve` samples each curve and adds up the length. `At` and `ClosestDistance`
 * work on the samples alone, so the curves themselves are not kept.
 */
#include "engine/path/spline.h"

#include <limits>

namespace Engine {
namespace {

constexpr int kSamplesPerCurve = 48;

// On a closed path the index wraps, so -1 is the last point and `count` the first. On an open one
// it is clamped, which makes an end its own neighbour.
const PathPoint& Neighbour(const PathShape& shape, int index) {
    const auto count = static_cast<int>(shape.points.size());
    return shape
        .points[static_cast<std::size_t>(shape.closed ? (index + count) % count : std::clamp(index, 0, count - 1))];
}

Vec3 Tangent(const PathShape& shape, int index) {
    const Vec3 here = Neighbour(shape, index).position;
    const Vec3 in = Normalized(here - Neighbour(shape, index - 1).position);
    const Vec3 out = Normalized(Neighbour(shape, index + 1).position - here);
    Vec3 tangent = in + out;
    // Level at crests and where a slope begins, so that a flat stretch does not dip before a ramp.
    if (in != kZero && out != kZero && in.y * out.y <= 0) tangent.y = 0;
    return Normalized(tangent);
}

int CurveCount(const PathShape& shape) {
    return static_cast<int>(shape.points.size()) - (shape.closed ? 0 : 1);
}

}  // namespace

Spline::Spline(PathShape shape) {
    // Only neighbours in the list are compared, and the first of them keeps its bank. Two points
    // in one place would give no direction between them.
    const auto repeated = std::ranges::unique(shape.points, {}, &PathPoint::position);
    shape.points.erase(repeated.begin(), repeated.end());
    if (shape.points.size() > 1) shape.cornerReach > 0 ? CutCorners(shape) : FlowThrough(shape);
    // There is always at least one sample, on which `Length` and `At` rely. A path without points
    // sits at the origin.
    if (samples.empty()) samples.push_back({0, shape.points.empty() ? kZero : shape.points[0].position});
}

void Spline::FlowThrough(const PathShape& shape) {
    for (int i = 0; i < CurveCount(shape); ++i) {
        const PathPoint &from = Neighbour(shape, i), &to = Neighbour(shape, i + 1);
        // Points 10 apart get handles of 3.6. The curves on both sides of a point use the same
        // tangent there, so they join without a kink.
        const float reach = glm::distance(from.position, to.position) * 0.36f;
        AddCurve(from, from.position + Tangent(shape, i) * reach, to.position - Tangent(shape, i + 1) * reach, to);
    }
}

void Spline::CutCorners(const PathShape& shape) {
    // How far a handle reaches towards the corner to draw a quarter circle.
    constexpr float kRoundness = 0.5523f;
    const auto beside = [&](int index, int side) {
        const PathPoint& corner = Neighbour(shape, index);
        // The ends of an open path have no corner to cut. Both sides of the last point then
        // coincide, and `AddCurve` skips the turn there.
        if (!shape.closed && (index == 0 || index == CurveCount(shape))) return corner;
        const Vec3 edge = Neighbour(shape, index + side).position - corner.position;
        // A turn takes at most half of an edge, so that those at its two ends cannot overlap. With
        // a reach of 3 and an edge of 4, both stop at 2 and meet in the middle.
        return PathPoint{corner.position + Normalized(edge) * std::min(shape.cornerReach, glm::length(edge) / 2),
                         corner.bank};
    };
    for (int i = 0; i < CurveCount(shape); ++i) {
        const PathPoint start = beside(i, 1), end = beside(i + 1, -1), next = beside(i + 1, 1);
        const Vec3 corner = Neighbour(shape, i + 1).position;
        // Handles at the thirds make this a straight line, sampled at even steps.
        AddCurve(start, Lerp(start.position, end.position, 1 / 3.0f), Lerp(end.position, start.position, 1 / 3.0f),
                 end);
        AddCurve(end, Lerp(end.position, corner, kRoundness), Lerp(next.position, corner, kRoundness), next);
    }
}

void Spline::AddCurve(const PathPoint& from, Vec3 leave, Vec3 arrive, const PathPoint& to) {
    if (glm::distance(from.position, to.position) < 1e-4f) return;
    // Only the first curve adds its starting point. Later ones begin where the last sample lies,
    // and would repeat it.
    for (int step = samples.empty() ? 0 : 1; step <= kSamplesPerCurve; ++step) {
        const float t = static_cast<float>(step) / kSamplesPerCurve;
        const Vec3 middle = Lerp(leave, arrive, t);
        // De Casteljau's construction: the point lies between `early` and `late`, and the line
        // through these two is the curve's tangent.
        const Vec3 early = Lerp(Lerp(from.position, leave, t), middle, t);
        const Vec3 late = Lerp(middle, Lerp(arrive, to.position, t), t);
        const Vec3 position = Lerp(early, late, t);
        const float distance = samples.empty() ? 0 : Length() + glm::distance(samples.back().position, position);
        samples.push_back(
            {distance, position, Normalized(late - early), Lerp(from.bank, to.bank, t * t * (3 - 2 * t))});
    }
}

Spline::Sample Spline::At(float distance, EndOfPath end) const {
    if (samples.size() < 2) return samples.front();
    if (end == EndOfPath::Loop) distance = Repeat(distance, Length());
    if (end == EndOfPath::Reverse) distance = PingPong(distance, Length());
    // Leaving out the first and the last sample keeps both `next` and the one before it valid for
    // any distance. One before the start picks the first piece, one beyond the end the last.
    const auto next = std::ranges::upper_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    const Sample &a = *(next - 1), &b = *next;
    const float t = InverseLerp(a.distance, b.distance, distance);
    return {Lerp(a.distance, b.distance, t), Lerp(a.position, b.position, t),
            Normalized(Lerp(a.direction, b.direction, t)), Lerp(a.bank, b.bank, t)};
}

float Spline::ClosestDistance(Vec3 position) const {
    float nearest = std::numeric_limits<float>::max(), found = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Sample &a = samples[i - 1], &b = samples[i];
        const Vec3 piece = b.position - a.position;
        // Projects the position onto the piece. For a piece from x = 0 to 2 and a position at x =
        // 0.5, that is 1 / 4 = 0.25 of the way.
        const float t = InverseLerp(0, glm::dot(piece, piece), glm::dot(position - a.position, piece));
        const Vec3 gap = a.position + piece * t - position;
        // Squared lengths are enough to compare. Of equally near places, the first along the path
        // wins.
        if (glm::dot(gap, gap) >= nearest) continue;
        nearest = glm::dot(gap, gap);
        found = Lerp(a.distance, b.distance, t);
    }
    return found;
}

}  // namespace Engine
