#include "voxel/grid/greedy_mesher.h"

#include <fmt/format.h>

#include <bit>

namespace Shardwork {
namespace {

using Word = std::uint64_t;
constexpr int kWordBits = 64;

/// Meshes one axis. It keeps a bit for each cell, so that a plane's faces are the exclusive or of two layers and the
/// solid or empty stretches between faces are skipped a word at a time.
class AxisMesher {
public:
    AxisMesher(const PreparedGrid& grid, PlaneRange planes)
        : grid(grid),
          planes(planes),
          d(planes.axis),
          u((d + 1) % 3),
          v((d + 2) % 3),
          stride(1, grid.size.x, grid.size.x * grid.size.y),
          rowWords((grid.size[u] + kWordBits - 1) / kWordBits),
          layerWords((rowWords * grid.size[v]) | 1),  // Odd, or all layers would fight over the same cache sets.
          filled(static_cast<std::size_t>(layerWords) * (planes.last - planes.first + 2)),
          faces(layerWords) {}

    void Run(std::vector<MeshQuad>& quads) {
        MarkFilledCells();
        for (plane = planes.first; plane <= planes.last; ++plane) {
            behind = &filled[static_cast<std::size_t>(plane - planes.first) * layerWords];
            for (int word = 0; word < layerWords; ++word) faces[word] = behind[word] ^ behind[word + layerWords];
            for (int word = 0; word < layerWords; ++word) {
                while (faces[word]) {
                    const int i = word % rowWords * kWordBits + std::countr_zero(faces[word]);
                    quads.push_back(TakeQuad(i, word / rowWords));
                }
            }
        }
    }

private:
    /// Fills in the layers on both sides of the planes, walking the grid in memory order.
    void MarkFilledCells() {
        IVec3 low(0), end = grid.size, bitStride;
        low[d] = std::max(planes.first - 1, 0);
        end[d] = std::min(planes.last + 1, grid.size[d]);
        bitStride[u] = 1;
        bitStride[v] = rowWords * kWordBits;
        bitStride[d] = layerWords * kWordBits;
        const int origin = (1 - planes.first) * bitStride[d];

        Word* const words = filled.data();
        for (int z = low.z; z < end.z; ++z) {
            for (int y = low.y; y < end.y; ++y) {
                const TempBlock* row = &grid.blocks[To1D({0, y, z}, grid.size)];
                unsigned bit = origin + low.x * bitStride.x + y * bitStride.y + z * bitStride.z;
                for (int x = low.x; x < end.x; ++x, bit += bitStride.x) {
                    words[bit / kWordBits] |= Word{row[x].active} << bit % kWordBits;
                }
            }
        }
    }

    int WordAt(unsigned i, int j) const { return j * rowWords + static_cast<int>(i / kWordBits); }
    static Word BitAt(unsigned i) { return Word{1} << i % kWordBits; }

    TempBlock FaceAt(int i, int j) const {
        const bool looksAlong = behind[WordAt(i, j)] & BitAt(i);
        const int cell = (plane - looksAlong) * stride[d] + i * stride[u] + j * stride[v];
        return {grid.blocks[cell].color, 0, static_cast<std::int8_t>(looksAlong ? -1 : 1)};
    }

    bool Continues(const TempBlock& face, int i, int j) const {
        return (faces[WordAt(i, j)] & BitAt(i)) && FaceAt(i, j).Equals(face);
    }

    bool RowContinues(const TempBlock& face, int i, int j, int width) const {
        for (int k = 0; k < width; ++k) {
            if (!Continues(face, i + k, j)) return false;
        }
        return true;
    }

    /// Grows the largest rectangle from a face and takes its faces off the plane.
    MeshQuad TakeQuad(int i, int j) {
        const TempBlock face = FaceAt(i, j);
        int width = 1, height = 1;
        while (i + width < grid.size[u] && Continues(face, i + width, j)) ++width;
        while (j + height < grid.size[v] && RowContinues(face, i, j + height, width)) ++height;
        for (int row = j; row < j + height; ++row) {
            for (int k = i; k < i + width; ++k) faces[WordAt(k, row)] &= ~BitAt(k);
        }

        const Vec3 corner = Along(d, plane) + Along(u, i) + Along(v, j) - 0.5f;
        const Vec3 du = Along(u, width), dv = Along(v, height);
        return {corner, corner + du, corner + du + dv, corner + dv, face};
    }

    static Vec3 Along(int axis, int cells) { return Vec3(axis == 0, axis == 1, axis == 2) * static_cast<float>(cells); }

    const PreparedGrid& grid;
    const PlaneRange planes;
    const int d, u, v;  ///< The axis, then the directions of a plane's rows and columns.
    const IVec3 stride;
    const int rowWords, layerWords;
    std::vector<Word> filled;  ///< From the layer behind the first plane to the one ahead of the last.
    std::vector<Word> faces;   ///< Of the current plane, not yet part of a quad.
    int plane = 0;
    const Word* behind = nullptr;  ///< The layer behind the current plane.
};

}  // namespace

std::string TempBlock::ToString() const {
    const Engine::Color c = Engine::Unpack(color);
    return fmt::format("Color: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}), Active: {}, Normal: {}", c.r, c.g, c.b, c.a,
                       active, normal);
}

PreparedGrid CullVoxels(const VoxelData& data) {
    PreparedGrid grid{data.Size, std::vector<TempBlock>(data.Blocks.size())};
    auto block = grid.blocks.begin();
    for (const Voxel& cell : data.Blocks) {
        if (cell.active) *block = {cell.color, 1, 0};
        ++block;
    }
    return grid;
}

void MeshPlanes(const PreparedGrid& grid, PlaneRange planes, std::vector<MeshQuad>& quads) {
    if (!grid.blocks.empty()) AxisMesher(grid, planes).Run(quads);
}

Engine::MeshData BuildMesh(std::span<const MeshQuad> quads) {
    Engine::MeshData mesh;
    mesh.vertices.reserve(quads.size() * 4);
    mesh.indices.reserve(quads.size() * 6);
    for (const MeshQuad& quad : quads) {
        const int n = quad.mask.normal;
        const int first = static_cast<int>(mesh.vertices.size());
        for (const int corner : {0, 2 - n, 2 + n, 3, 1 + n, 1 - n}) mesh.indices.push_back(first + corner);

        const Vec3 along = glm::sign(glm::cross(quad.topLeft - quad.bottomLeft, quad.bottomRight - quad.bottomLeft));
        const Vec3 normal = along * static_cast<float>(-n);
        mesh.vertices.push_back({quad.bottomLeft, normal, {0, 0}, quad.mask.color});
        mesh.vertices.push_back({quad.bottomRight, normal, {0, 1}, quad.mask.color});
        mesh.vertices.push_back({quad.topLeft, normal, {1, 0}, quad.mask.color});
        mesh.vertices.push_back({quad.topRight, normal, {1, 1}, quad.mask.color});
    }
    return mesh;
}

Engine::MeshData BuildMesh(const PreparedGrid& grid) {
    std::vector<MeshQuad> quads;
    for (int axis = 0; axis < 3; ++axis) MeshPlanes(grid, {axis, 0, grid.size[axis]}, quads);
    return BuildMesh(quads);
}

}  // namespace Shardwork
