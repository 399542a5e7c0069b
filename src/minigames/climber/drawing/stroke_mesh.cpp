/*
 * Grows a tube by appending: eight coinciding vertices to start with, then four for each ring,
 * joined to the four before them. Extend finds the previous ring by counting back from the end, so
 * the order of the vertices must not change between calls. Figures read from data are built
 * through the same calls as a finger's stroke.
 */
#include "minigames/climber/drawing/stroke_mesh.h"

#include <set>

namespace project::climber {
namespace {

constexpr float kStartDepth = 0.5f;
constexpr float kBackDepth = 1;
constexpr std::size_t kStartVertices = 8;
constexpr std::uint32_t kRingVertices = 4;

constexpr std::uint32_t kStartBlock[][3] = {{0, 2, 1}, {0, 3, 2}, {2, 3, 4}, {2, 4, 5}, {1, 2, 5}, {1, 5, 6},
                                            {0, 7, 4}, {0, 4, 3}, {5, 4, 7}, {5, 7, 6}, {0, 6, 7}, {0, 1, 6}};

/// The corners of the previous ring and of the new one.
enum Corner : std::uint32_t { P0, P1, P2, P3, N0, N1, N2, N3 };
// Two triangles for each of the tube's four sides, and two (N1, N0, N3 and N1, N3, N2) that close
// the new end. The closing pair stays in the mesh when a further ring follows.
constexpr Corner kRing[][3] = {{P1, P0, N0}, {P1, N0, N1}, {P2, P1, N1}, {P2, N1, N2}, {P3, N3, N0},
                               {P3, N0, P0}, {N1, N0, N3}, {N1, N3, N2}, {P3, N2, N3}, {P3, P2, N2}};

}  // namespace

StrokeMesh::StrokeMesh(Vec3 start, float thickness) : last(start), thickness(thickness) {
    mesh.vertices.assign(kStartVertices, {.position = {start.x, start.y, kStartDepth}});
    for (const auto& triangle : kStartBlock) mesh.indices.insert(mesh.indices.end(), triangle, triangle + 3);
}

bool StrokeMesh::Extend(Vec3 point) {
    if (glm::distance(point, last) < kResolution) return false;
    // Perpendicular to both the stroke and the depth axis: a stroke along x with thickness 0.25
    // gets its edges 0.25 away in y, one on either side.
    const Vec3 side = glm::cross(Normalized(point - last), -kForward) * thickness;
    const Vec3 left = point + side;
    const Vec3 right = point - side;
    last = point;

    // The first ring finds 8 vertices, so it joins 4 to 7 with the new 8 to 11; the second finds
    // 12 and starts from 8.
    const auto previous = static_cast<std::uint32_t>(mesh.vertices.size()) - kRingVertices;
    // This order has to match N0 to N3 in Corner, or the triangles would join the wrong corners.
    for (const Vec3 corner : {Vec3(left.x, left.y, kBackDepth), left, right, Vec3(right.x, right.y, kBackDepth)}) {
        mesh.vertices.push_back({.position = corner});
    }
    for (const auto& triangle : kRing) {
        for (const Corner corner : triangle) mesh.indices.push_back(previous + corner);
    }
    mesh.RecalculateNormals();
    return true;
}

bool StrokeMesh::HasRings() const {
    return mesh.vertices.size() > kStartVertices;
}

void StrokeMesh::Rebase() {
    // A copy, since the loop moves the first vertex too; a reference would read zero from the
    // second vertex on.
    const Vec3 first = mesh.vertices.front().position;
    for (Vertex& vertex : mesh.vertices) vertex.position -= first;
}

void StrokeMesh::RoundStartCorner() {
    const auto nearest =
        std::ranges::min_element(mesh.vertices, {}, [](const Vertex& v) { return glm::length(v.position); });
    const Vec3 shift = nearest->position;
    for (Vertex& vertex : mesh.vertices) vertex.position -= shift;

    const auto corner = static_cast<std::uint32_t>(nearest - mesh.vertices.begin());
    for (std::uint32_t& index : mesh.indices) index = index == corner ? 0 : index == 0 ? corner : index;

    const std::set<std::uint32_t> used(mesh.indices.begin(), mesh.indices.end());
    Vec3 mean{0};
    for (const std::uint32_t index : used) mean += mesh.vertices[index].position / static_cast<float>(used.size());
    for (const std::uint32_t index : used) {
        Vec3& position = mesh.vertices[index].position;
        // The radius is the mean's distance from the origin, so the sphere passes through the
        // origin: a mean of (3, 4, 0) gives a radius of 5.
        position = mean + Normalized(position - mean) * glm::length(mean);
    }
}

void Read(const Data& data, StrokeMesh& stroke) {
    data.AllowOnly({"corners", "radii"});
    const auto corners = data.Get<int>("corners");
    const auto radii = data.Get<std::vector<float>>("radii");
    if (corners < 2 || radii.empty()) data.Fail("a figure needs two corners and a radius");
    const auto corner = [&](int index) {
        const float degrees = 360.0f * static_cast<float>(index) / static_cast<float>(corners);
        // With 4 corners and 2 radii, corner 4 lies at 360 degrees and takes radius 0 again, which
        // closes the figure on corner 0.
        return AngleAxis(degrees, kForward) * kUp * radii[static_cast<std::size_t>(index) % radii.size()];
    };
    stroke = StrokeMesh(corner(0));
    // Rings near both ends of each side keep its width even.
    for (int i = 0; i < corners; ++i) {
        stroke.Extend(MoveTowards(corner(i), corner(i + 1), 2 * StrokeMesh::kResolution));
        // On a side shorter than 0.2 the ring before this one already lies on the corner, so this
        // one is refused.
        stroke.Extend(corner(i + 1));
    }
}

}  // namespace project::climber
