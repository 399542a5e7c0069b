// Solids made by leading a changing cross-section along a line.
#include <array>

#include "engine/math/curve.h"
#include "engine/shapes/modifiers.h"
#include "engine/shapes/solids.h"

namespace Engine::Shapes {
namespace {

float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Runs one curve through the sections, keyed by z, with width, height, y and roundness as its four
// values. The given sections stay in the list unchanged, so n of them become (n - 1) * steps + 1:
// 3 sections with 4 steps make 9. The list must not be empty.
std::vector<Section> Refined(const std::vector<Section>& sections, std::size_t steps) {
    std::vector<Curve::Key> keys;
    for (const Section& section : sections) keys.push_back({section.z, {section.size, section.y, section.roundness}});
    const Curve measures(std::move(keys), false);

    std::vector<Section> refined{sections.front()};
    for (std::size_t i = 1; i < sections.size(); ++i) {
        for (std::size_t step = 1; step < steps; ++step) {
            const float z = Lerp(sections[i - 1].z, sections[i].z, Share(step, steps));
            const Vec4 m = measures.At(z);
            refined.push_back({z, {m.x, m.y}, m.z, m.w});
        }
        refined.push_back(sections[i]);
    }
    return refined;
}

/// Closes the hull beyond its last section, on the side `direction` of z.
void CloseEnd(std::vector<Section>& sections, float bevel, float direction) {
    // The copy keeps the full z while the real section steps back, so the hull does not grow
    // longer. With a bevel of 0.1, a section 1 wide at z = 2 moves to 1.9, and two more follow at
    // z = 2: one 0.8 wide, and one of size 0 that closes the flat face.
    Section end = sections.back();
    // Half the size keeps the shrunken face from turning negative, and half the gap to the
    // neighbour keeps the sections in order of z.
    bevel = std::min({bevel, end.size.x / 2, end.size.y / 2, std::abs(end.z - sections[sections.size() - 2].z) / 2});
    sections.back().z -= bevel * direction;
    end.size -= 2 * bevel;
    sections.push_back(end);
    end.size = Vec2(0);
    sections.push_back(end);
}

TubePoint Between(const TubePoint& a, const TubePoint& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.radius, b.radius, t)};
}

// Swaps each bend for points on a quadratic curve that starts on the piece before, ends on the
// piece after and has the bend as its control point.
std::vector<TubePoint> RoundBends(const std::vector<TubePoint>& points, float bend, bool closed, float detail) {
    std::vector<TubePoint> line;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TubePoint &before = points[(i + count - 1) % count], &at = points[i], &after = points[(i + 1) % count];
        if (bend <= 0 || (!closed && (i == 0 || i + 1 == count))) {
            line.push_back(at);
            continue;
        }
        const auto towards = [&](const TubePoint& other) {
            // Two bends on one piece must not meet: a bend of 0.3 on a piece 0.4 long would take a
            // share of 0.75 from each end, and gets 0.49.
            return Between(at, other, std::min(bend / glm::distance(at.position, other.position), 0.49f));
        };
        const float turn = AngleBetween(at.position - before.position, after.position - at.position);
        // A turn of 90 at detail 1 gives 90 / 32 = 2.8, so 3 steps and 4 points.
        const auto steps = static_cast<std::size_t>(std::max(1.0f, std::round(detail * turn / 32)));
        for (std::size_t step = 0; step <= steps; ++step) {
            const float t = Share(step, steps);
            line.push_back(Between(Between(towards(before), at, t), Between(at, towards(after), t), t));
        }
    }
    return line;
}

}  // namespace

MeshData Loft(std::vector<Section> sections, float bevel, int sides, int steps) {
    if (sections.size() < 2) return {};
    std::ranges::stable_sort(sections, {}, &Section::z);
    sections = Refined(sections, static_cast<std::size_t>(std::max(steps, 1)));
    CloseEnd(sections, bevel, 1);
    // CloseEnd works on the back of the list, so the list is turned round for the other end. The
    // rows then run from the highest z to the lowest.
    std::ranges::reverse(sections);
    CloseEnd(sections, bevel, -1);

    MeshData mesh;
    const auto columns = static_cast<std::size_t>(sides) + 1;
    for (std::size_t row = 0; row < sections.size(); ++row) {
        const Section& section = sections[row];
        const float power = Lerp(0.2f, 1.0f, section.roundness);
        const auto squared = [power](float v) {
            // A small power blows up rounding errors: 1e-7 to the power 0.2 is 0.04, which would
            // push a point visibly off the axis.
            return std::abs(v) < 1e-4f ? 0 : std::copysign(std::pow(std::abs(v), power), v);
        };
        for (std::size_t column = 0; column < columns; ++column) {
            const float u = Share(column, columns - 1);
            const Vec2 point = Vec2(squared(std::sin(2 * kPi * u)), squared(-std::cos(2 * kPi * u))) * section.size;
            mesh.vertices.push_back(
                {{point.x / 2, point.y / 2 + section.y, section.z}, kUp, {u, Share(row, sections.size() - 1)}});
        }
    }
    StitchGrid(mesh, sections.size(), columns);
    ShadeSmooth(mesh);
    return mesh;
}

MeshData Tube(std::vector<TubePoint> points, float bend, bool closed, int sides, float detail) {
    const auto repeated = std::ranges::unique(points, {}, &TubePoint::position);
    points.erase(repeated.begin(), repeated.end());
    if (points.size() < 2) return {};
    const std::vector<TubePoint> line = RoundBends(points, bend, closed, detail);
    // A closed line gets one ring more than it has points, and `i % count` leads that ring back to
    // the first.
    const std::size_t count = line.size(), last = closed ? count : count - 1;
    const auto columns = static_cast<std::size_t>(sides) + 1;

    MeshData mesh;
    Vec3 across = LookRotation(line[1].position - line[0].position) * kRight;
    for (std::size_t i = 0; i <= last; ++i) {
        const TubePoint& point = line[i % count];
        const Vec3 in = closed || i > 0 ? point.position - line[(i + count - 1) % count].position : kZero;
        const Vec3 out = closed || i < last ? line[(i + 1) % count].position - point.position : kZero;
        // The longer piece decides, so that a straight run keeps its full width up to a bend.
        const Vec3 forward = Normalized(in + out);
        // Carries on the side direction of the ring before, less its part along `forward`, so that
        // the pipe does not twist from ring to ring. The rings must be made in order for this.
        across = Normalized(across - forward * glm::dot(across, forward));
        // Latitude 0 is a ring of full width. At -90 or 90 its vertices fall on one point,
        // `radius` behind or ahead, which gives the round ends.
        const auto addRing = [&](float latitude) {
            for (std::size_t column = 0; column < columns; ++column) {
                const float u = Share(column, columns - 1);
                const Vec3 normal = AngleAxis(-360 * u, forward) * across * std::cos(Radians(latitude)) +
                                    forward * std::sin(Radians(latitude));
                mesh.vertices.push_back({point.position + normal * point.radius, normal, {u, Share(i, last)}});
            }
        };
        if (!closed && i == 0) std::ranges::for_each(std::array{-90.0f, -45.0f}, addRing);
        addRing(0);
        if (!closed && i == last) std::ranges::for_each(std::array{45.0f, 90.0f}, addRing);
    }
    StitchGrid(mesh, mesh.vertices.size() / columns, columns);
    return mesh;
}

}  // namespace Engine::Shapes
