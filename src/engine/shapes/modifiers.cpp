/*
 * Builds triangles from grids of vertices and then reshapes, shades and textures finished meshes.
 * Apart from Along, the functions change the mesh they are given. Taper and the projections
 * measure the vertices as they stand at the call, so a projection before a taper gives other
 * coordinates than one after it. ShadeFlat and ProjectUvOnSides rebuild the vertex list, which
 * makes vertex numbers kept from before meaningless.
 */
#include "engine/shapes/modifiers.h"

#include <array>
#include <map>

namespace Engine::Shapes {
namespace {

constexpr float kSamePlace = 1e-5f;

// The result is not normalised: its length is twice the triangle's area, which ShadeSmooth uses as
// a weight. `first` must be the index of a triangle's first corner.
Vec3 FaceNormal(const MeshData& mesh, std::size_t first) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[first + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

Vec3 UnitOrUp(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

Vec2 Projected(Vec3 position, const Bounds& bounds, Vec3 from) {
    // For a vertical view kUp would be parallel to `from`, the cross product would vanish and u
    // would be 0.5 everywhere.
    const Vec3 up = std::abs(from.y) > 0.5f ? kForward : kUp;
    // The lower limit keeps a flat mesh from dividing zero by zero; its coordinate on that axis
    // becomes 0.5.
    const Vec3 unit = (position - bounds.Center()) / glm::max(bounds.Size(), kSamePlace);
    return Vec2(glm::dot(unit, glm::cross(from, up)), glm::dot(unit, up)) + 0.5f;
}

}  // namespace

void StitchGrid(MeshData& mesh, std::size_t rows, std::size_t columns) {
    // Compares places, not indices, because the rows at a pole and the two points of a crease are
    // separate vertices in one place.
    const auto apart = [&](std::size_t a, std::size_t b) {
        return glm::distance(mesh.vertices[a].position, mesh.vertices[b].position) > kSamePlace;
    };
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        if (!apart(a, b) || !apart(b, c) || !apart(c, a)) return;
        for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(index));
    };
    // The grid must be the last thing added to the mesh, since its start is counted back from the
    // end.
    const std::size_t base = mesh.vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::size_t low = base + row * columns + column, high = low + columns;
            // With 3 columns and a base of 0, the first cell gives 0, 3, 4 and 0, 4, 1. If its
            // upper edge shrinks to a point, the second one remains.
            add(low, high, high + 1);
            add(low, high + 1, low + 1);
        }
    }
}

MeshData Along(Axis axis, const MeshData& mesh) {
    if (axis == Axis::Y) return mesh;
    MeshData turned;
    // The columns say where the shape's own x, y and z go. ReadBox orders its sizes to match them.
    turned.Append(mesh, Mat4(axis == Axis::X ? Mat3(kForward, kRight, kUp) : Mat3(kRight, kForward, kUp)));
    return turned;
}

void Taper(MeshData& mesh, Axis axis, Vec3 scale, Vec3 shift) {
    const auto along = static_cast<int>(axis);
    const Bounds bounds = mesh.Measure();
    const float length = bounds.Size()[along];
    if (length <= 0) return;
    // A tip that closes completely would leave its normals without a direction.
    scale = glm::max(scale, 1e-3f);
    for (Vertex& vertex : mesh.vertices) {
        const float t = (vertex.position[along] - bounds.min[along]) / length;
        const Vec3 factor = Lerp(kOne, scale, t);
        const Vec3 pull = (vertex.position - bounds.Center()) * (scale - kOne) + shift;
        Mat3 stretch(kRight * factor.x, kUp * factor.y, kForward * factor.z);
        // The pull grows along the axis, so the slope it causes belongs in that column of the
        // derivative. Without it the normals of a tapered side would stay as they were before the
        // taper.
        stretch[along] += pull / length;
        vertex.position += pull * t;
        vertex.normal = UnitOrUp(glm::transpose(glm::inverse(stretch)) * vertex.normal);
    }
}

void ShadeFlat(MeshData& mesh) {
    std::vector<Vertex> separate;
    for (std::uint32_t& index : mesh.indices) {
        separate.push_back(mesh.vertices[index]);
        index = static_cast<std::uint32_t>(separate.size() - 1);
    }
    mesh.vertices = std::move(separate);
    mesh.RecalculateNormals();
}

void ShadeSmooth(MeshData& mesh) {
    std::map<std::array<long, 3>, Vec3> sums;
    const auto sumAt = [&](const Vertex& vertex) -> Vec3& {
        // Rounding to a grid lets vertices on both sides of a seam share one sum. Close points can
        // still fall into different cells: 0.1 gives 409 and 0.1001 gives 410.
        const Vec3 cell = vertex.position * 4093.0f;
        return sums.try_emplace({std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, kZero).first->second;
    };
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        sumAt(mesh.vertices[mesh.indices[i]]) += FaceNormal(mesh, i - i % 3);
    }
    for (Vertex& vertex : mesh.vertices) vertex.normal = UnitOrUp(sumAt(vertex));
}

void Paint(MeshData& mesh, Color color, Finish finish) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = Pack(color);
        vertex.finish = finish;
    }
}

void ProjectUv(MeshData& mesh, Vec3 from) {
    const Bounds bounds = mesh.Measure();
    for (Vertex& vertex : mesh.vertices) vertex.uv = Projected(vertex.position, bounds, from);
}

void ProjectUvOnSides(MeshData& mesh) {
    const std::array sides{kRight, -kRight, kUp, -kUp, kForward, -kForward};
    const Bounds bounds = mesh.Measure();
    MeshData split;
    std::map<std::pair<std::uint32_t, const Vec3*>, std::uint32_t> copies;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const Vec3 normal = FaceNormal(mesh, i - i % 3);
        // Must stay a reference into `sides`, because its address is part of the key below. On a
        // tie the earlier side wins.
        const Vec3& side = *std::ranges::max_element(sides, {}, [&](Vec3 s) { return glm::dot(s, normal); });
        // A vertex is copied once for each side its triangles face. The size is read before the
        // copy is added, so it is the copy's index.
        const auto [copy, isNew] = copies.try_emplace({mesh.indices[i], &side}, split.vertices.size());
        if (isNew) {
            Vertex& vertex = split.vertices.emplace_back(mesh.vertices[mesh.indices[i]]);
            vertex.uv = Projected(vertex.position, bounds, side);
        }
        split.indices.push_back(copy->second);
    }
    mesh = std::move(split);
}

void MapUv(MeshData& mesh, Area region) {
    for (Vertex& vertex : mesh.vertices) vertex.uv = region.origin + vertex.uv * region.size;
}

}  // namespace Engine::Shapes
