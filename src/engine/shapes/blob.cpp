/*
 * Builds a lumpy ball: an icosahedron is split into finer triangles on the unit sphere, then each
 * vertex is moved in or out by a sum of sine waves. The waves depend on the seed and the vertex's
 * position, not on its index, so the shape holds at any level of detail. Normals and texture
 * coordinates come last, as they need the final positions.
 */
#include <array>
#include <map>
#include <random>

#include "engine/shapes/modifiers.h"
#include "engine/shapes/solids.h"

namespace Engine::Shapes {
namespace {

/// Twenty triangles on the unit sphere: two poles and two staggered rings of five.
MeshData Icosahedron() {
    MeshData mesh;
    for (int i = 0; i < 10; ++i) {
        // Even points lie in the upper ring and odd ones in the lower, 36 degrees apart in turn.
        // The poles follow as vertices 10 and 11.
        const Vec3 point = glm::normalize(Vec3(0, i % 2 == 0 ? 0.5f : -0.5f, 1));
        mesh.vertices.push_back({AngleAxis(36 * static_cast<float>(i), kUp) * point});
    }
    mesh.vertices.insert(mesh.vertices.end(), {{kUp}, {-kUp}});
    for (std::uint32_t a = 0; a < 10; a += 2) {
        const std::uint32_t b = a + 1, c = (a + 2) % 10, d = (a + 3) % 10;
        mesh.indices.insert(mesh.indices.end(), {10, a, c, a, b, c, b, d, c, 11, d, b});
    }
    return mesh;
}

// Cuts each triangle into four. Neighbours share the middle of their edge through the map, whose
// key is sorted so that (a, b) and (b, a) match; one split takes 12 vertices and 20 triangles to
// 42 and 80.
void Split(MeshData& mesh) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        const auto [found, isNew] = middles.try_emplace(std::minmax(a, b), mesh.vertices.size());
        if (isNew) mesh.vertices.push_back({glm::normalize(mesh.vertices[a].position + mesh.vertices[b].position)});
        return found->second;
    };
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        indices.insert(indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    mesh.indices = std::move(indices);
}

}  // namespace

MeshData Blob(float roughness, int seed, int splits) {
    MeshData mesh = Icosahedron();
    for (int i = 0; i < splits; ++i) Split(mesh);

    // A few waves in random directions make lumps that stay the same at any number of splits.
    std::mt19937 generator(static_cast<std::uint32_t>(seed));
    // Gives -1 to 1 in steps of 0.001. The standard fixes this generator's output but not that of
    // its distributions, so a seed gives the same numbers everywhere.
    const auto signedUnit = [&] { return static_cast<float>(generator() % 2001) / 1000 - 1; };
    std::array<Vec4, 5> waves{};
    for (Vec4& wave : waves) wave = Vec4{signedUnit(), signedUnit(), signedUnit(), signedUnit()} * 4.0f;
    for (Vertex& vertex : mesh.vertices) {
        float lump = 0;
        for (const Vec4& wave : waves) lump += std::sin(glm::dot(wave, Vec4(vertex.position, 1)));
        // The base radius is 0.5: a roughness of 0.3 and a lump of 2 give 0.6. Five waves reach at
        // most 5 either way, so a roughness from 0 to below 0.6 keeps the radius above 0.
        vertex.position *= 0.5f * (1 + roughness * lump / 3);
    }
    mesh.RecalculateNormals();
    ProjectUv(mesh, kForward);
    return mesh;
}

}  // namespace Engine::Shapes
