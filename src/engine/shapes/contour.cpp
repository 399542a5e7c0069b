/*
 * Turns outlines of corners into contours whose points carry a normal and a miter, and fills
 * polygons with triangles. RoundCorners cleans the corners and makes them run counter-clockwise,
 * so that the right of an edge is outward, then AddCorner emits a smooth point, a crease or an arc
 * for each inner corner. Inset later uses the stored normal, miter and radius to shrink the
 * outline. Triangulate works by itself on plain points and also expects them counter-clockwise.
 */
#include "engine/shapes/contour.h"

#include <limits>

namespace Engine::Shapes {
namespace {

constexpr float kCreaseDegrees = 35;
constexpr float kSamePlace = 1e-5f;

// Positive where `b` points to the left of `a`, which is a counter-clockwise turn.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

Vec2 Turned(Vec2 v, float radians) {
    return v * std::cos(radians) - RightOf(v) * std::sin(radians);
}

/// An open profile counts as closed along the y axis, around which it will be turned.
bool IsClockwise(const std::vector<Corner>& corners, bool closed) {
    // Sums to twice the signed area: a unit square run counter-clockwise gives 2. For an open
    // profile the missing edges run along the axis, where x is 0, or level to it, where y does not
    // change, so they would add nothing.
    float area = 0;
    for (std::size_t i = 0; i + (closed ? 0 : 1) < corners.size(); ++i) {
        const Vec2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
        area += (a.x + b.x) * (b.y - a.y);
    }
    return area < 0;
}

float Extent(const std::vector<Corner>& corners) {
    Vec2 low = corners[0].position, high = low;
    for (const Corner& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return std::max(high.x - low.x, high.y - low.y);
}

void AddCorner(Contour& contour, Corner before, Corner corner, Corner after, float extent, float detail) {
    const Vec2 in = corner.position - before.position, out = after.position - corner.position;
    const Vec2 first = RightOf(glm::normalize(in)), last = RightOf(glm::normalize(out));
    const float turn = std::atan2(Cross(first, last), glm::dot(first, last));
    // Moving by this shifts both edges by 1: normals (1, 0) and (0, 1) give (1, 1). The floor of
    // 0.1 stops the length from growing without bound where the outline nearly doubles back.
    const Vec2 miter = (first + last) / std::max(1 + glm::dot(first, last), 0.1f);
    // Rounding so slight a turn is skipped, which also keeps `tangent` below well away from 0.
    if (corner.radius <= 0 || std::abs(turn) < Radians(8)) {
        if (std::abs(turn) < Radians(kCreaseDegrees)) {
            contour.push_back({corner.position, glm::normalize(miter), miter});
        } else {
            // Two points in one place, each with its own edge's normal, keep the crease sharp in
            // the shading.
            contour.insert(contour.end(), {{corner.position, first, miter}, {corner.position, last, miter}});
        }
        return;
    }
    // Two rounded corners share the edge between them in proportion to their radii.
    const auto share = [&](Vec2 edge, Corner other) {
        // On an edge of 10, radii of 2 and 3 get 4 and 6. A sharp neighbour has radius 0 and
        // leaves the whole edge.
        return glm::length(edge) * corner.radius / (corner.radius + other.radius);
    };
    const float tangent = std::tan(std::abs(turn) / 2);
    // The distance from the corner at which the arc starts. A right angle with radius 2 wants 2,
    // but if its share of an edge is 1.5 it gets that, and the radius shrinks to 1.5 with it.
    const float reach = std::min({corner.radius * tangent, share(in, before), share(out, after)});
    // Takes the sign of the turn: at an inward corner the radius is negative, which puts the
    // centre on the outer side while the normals still point outward.
    const float radius = std::copysign(reach / tangent, turn);
    const Vec2 center = corner.position - glm::normalize(in) * reach - first * radius;
    const auto quarter = static_cast<float>(QuarterSteps(std::abs(radius), extent, detail));
    const int steps = std::max(1, static_cast<int>(std::lround(quarter * std::abs(turn) / (kPi / 2))));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Turned(first, turn * static_cast<float>(i) / static_cast<float>(steps));
        // An outward arc can be inset along its normals until it shrinks to its centre. An inward
        // one grows as it is inset, so it has no such limit.
        contour.push_back(
            {center + normal * radius, normal, miter, turn > 0 ? radius : std::numeric_limits<float>::max()});
    }
}

// The corner must turn left, and no remaining point may lie in or on the triangle. Points are
// compared by place, not index, so a repeat of one of its corners does not block the ear.
bool IsEar(std::span<const Vec2> polygon, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec2 p = polygon[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Vec2 ContourPoint::Inset(float distance) const {
    // With radius 1, an inset of 3 goes 1 along the normal, to the arc's centre, and the other 2
    // along the miter, as a sharp corner would.
    return position - normal * std::min(distance, radius) - miter * std::max(distance - radius, 0.0f);
}

int QuarterSteps(float radius, float extent, float detail) {
    // At detail 1, a radius as large as the extent gets 6 steps, and one a quarter of it gets 3.
    // The root keeps small arcs from becoming too coarse.
    return std::max(1, static_cast<int>(std::lround(detail * 5.5f * std::sqrt(radius / std::max(extent, radius)))));
}

Contour RoundCorners(std::vector<Corner> corners, bool closed, float detail) {
    const auto together = [](Corner a, Corner b) { return glm::distance(a.position, b.position) < kSamePlace; };
    // Corners in the same place would make an edge without length, which cannot be normalized. The
    // first of a run stays, with its radius.
    corners.erase(std::unique(corners.begin(), corners.end(), together), corners.end());
    if (closed && corners.size() > 1 && together(corners.front(), corners.back())) corners.pop_back();
    const std::size_t count = corners.size();
    if (count < (closed ? 3u : 2u)) return {};
    if (IsClockwise(corners, closed)) std::ranges::reverse(corners);
    // The ends of an open profile have no turn to round, and a radius of 0 leaves their neighbours
    // the whole edge.
    if (!closed) corners.front().radius = corners.back().radius = 0;

    Contour contour;
    const float extent = Extent(corners);
    for (std::size_t i = 0; i < count; ++i) {
        if (closed || (i > 0 && i + 1 < count)) {
            AddCorner(contour, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], extent, detail);
        } else {
            // The first point takes the edge after it, and the last one the edge before it.
            const std::size_t edge = i == 0 ? 0 : i - 1;
            const Vec2 normal = RightOf(glm::normalize(corners[edge + 1].position - corners[edge].position));
            contour.push_back({corners[i].position, normal, normal});
        }
    }
    // Repeats the first point, so that walking over neighbouring pairs covers the closing edge
    // too.
    if (closed) contour.push_back(contour.front());
    return contour;
}

// Angles are in degrees, counter-clockwise from the x axis. Both ends are included, making steps +
// 1 points, and `steps` must be at least 1 because it divides.
Contour Arc(Vec2 center, float radius, float from, float to, int steps) {
    Contour contour;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Turned({1, 0}, Radians(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
        contour.push_back({center + normal * radius, normal, normal, radius});
    }
    return contour;
}

// Cuts off one ear after another. The answer holds indices into `polygon` as it was passed in,
// three to a triangle, even where points were left out.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> left, triangles;
    for (std::uint32_t i = 0; i < polygon.size(); ++i) {
        if (glm::distance(polygon[i], polygon[(i + 1) % polygon.size()]) > kSamePlace) left.push_back(i);
    }
    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        const bool ear = IsEar(polygon, left, polygon[a], polygon[b], polygon[c]);
        if (ear) triangles.insert(triangles.end(), {a, b, c});
        // An outline that crosses itself runs out of ears: dropping a point lets the rest be filled.
        if (ear || ++misses > count) {
            // Either way the outline loses a point after at most count + 1 tries, so the loop
            // ends.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
        // After an erase, `at` already names the next point, so this skips one, which spreads the
        // cuts around the outline instead of fanning them from one corner.
        ++at;
    }
    return triangles;
}

}  // namespace Engine::Shapes
