/*
 * Moves, merges and measures triangle geometry, and works out some facts about a mesh only when
 * asked. The constructor and `Set` measure the box at once, while the glossiest finish, the
 * flatness and the far copy wait for their first query and are then remembered. `Set` drops what
 * was remembered and takes a new revision.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Engine {

Mat3 NormalMatrix(const Mat4& matrix) {
    const Mat3 axes(matrix);
    // Cofactors are the inverse transpose times the determinant, without the division that a
    // flattening scale would make by zero. Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes
    // (1, 2, 0). A mirroring makes the determinant negative, hence the change of sign.
    const Mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return glm::determinant(axes) < 0 ? -cofactors : cofactors;
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const bool mirrored = glm::determinant(Mat3(matrix)) < 0;
    const Mat3 normals = NormalMatrix(matrix);
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = Normalized(normals * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring reverses the winding, so the last two corners swap: 0, 1, 2 goes in as 0, 2, 1.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Twice the triangle's area long, which is what weights the sums.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += normal;
        b.normal += normal;
        c.normal += normal;
    }
    for (Vertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

Bounds MeshData::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

std::uint64_t Mesh::NewRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Mesh::Mesh(MeshData data) : data(std::move(data)), bounds(this->data.Measure()) {}

void Mesh::Set(MeshData geometry) {
    data = std::move(geometry);
    bounds = data.Measure();
    revision = NewRevision();
    mostGloss.reset();
    flat.reset();
    makeFar = nullptr;
    far = nullptr;
}

std::uint8_t Mesh::MostGloss() const {
    if (!mostGloss) {
        mostGloss = 0;
        for (const Vertex& vertex : data.vertices) mostGloss = std::max(*mostGloss, vertex.finish.gloss);
    }
    return *mostGloss;
}

bool Mesh::IsFlat() const {
    static const float kNearlyOneWay = std::cos(Radians(8));
    if (!flat) {
        const auto alike = [&](std::uint32_t a, std::uint32_t b) {
            return glm::dot(data.vertices[a].normal, data.vertices[b].normal) >= kNearlyOneWay;
        };
        flat = true;
        for (std::size_t i = 0; i + 2 < data.indices.size() && *flat; i += 3) {
            const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
            // All three pairs count: a to b and b to c can each be 8 degrees while a to c is 16.
            flat = alike(a, b) && alike(b, c) && alike(a, c);
        }
    }
    return *flat;
}

void Mesh::SetFarCopy(std::function<std::shared_ptr<const Mesh>()> make) {
    makeFar = std::move(make);
    far = nullptr;
}

const Mesh* Mesh::FarCopy() const {
    // Emptied before it runs, so `make` is called once even if it gives none.
    if (makeFar) far = std::exchange(makeFar, nullptr)();
    return far.get();
}

}  // namespace Engine
