#pragma once

#include <span>
#include <vector>

#include "voxel/reader/model.h"

namespace Shardwork {

using Engine::Color32;
using Engine::IVec3;
using Engine::Vec3;

inline constexpr int kNoCell = -1;

/// The six neighbours of a cell, in the order in which every search tries them.
inline const IVec3 kDirections[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};

/// One cell of a grid. It starts black and empty, and is always opaque.
struct Voxel {
    Color32 color{0, 0, 0, 255};
    bool active = false;

    Voxel() = default;
    Voxel(Color32 color, bool active) : color{color.r, color.g, color.b, 255}, active(active) {}
};

inline int To1D(IVec3 position, IVec3 size) {
    return position.x + size.x * (position.y + size.y * position.z);
}

inline IVec3 To3D(int index, IVec3 size) {
    return {index % size.x, index / size.x % size.y, index / (size.x * size.y)};
}

/// A grid of cells, numbered along x, then y, then z.
struct VoxelData {
    IVec3 Size{0};
    std::vector<Voxel> Blocks;

    VoxelData() = default;
    explicit VoxelData(IVec3 size) : Size(size), Blocks(static_cast<std::size_t>(size.x) * size.y * size.z) {}

    bool Contains(IVec3 position) const;
    Voxel& At(IVec3 position) { return Blocks[To1D(position, Size)]; }
    /// 1 for each active cell and 0 for the others.
    std::vector<int> GetVoxels() const;
    int CountActive() const;
    /// The cells as loose voxels at their grid positions.
    std::vector<Cubeloom::Voxel> Collect(std::span<const int> cells) const;

    /// The first of the active cells nearest to a point in grid units, or `kNoCell` beyond `maxDistance`.
    int GetNearestVoxel(Vec3 localPoint, float maxDistance) const;
    /// The first active neighbour, trying `kDirections` round from `firstDirection`, or `kNoCell`.
    int GetNeighbour(int cell, int firstDirection) const;
};

/// The smallest x, y and z among the voxels, each taken by itself.
Vec3 GetMinV3(std::span<const Cubeloom::Voxel> voxels);
/// The size of the smallest grid that holds the voxels, at least 2 on each side.
IVec3 PieceSize(std::span<const Cubeloom::Voxel> voxels);
IVec3 GetMinV3I(std::span<const int> cells, IVec3 size);

namespace VoxToVoxelData {
/// Lays a model into a grid of its size. Throws `std::out_of_range` for a voxel that lies outside it.
VoxelData GenerateVoxelData(const Cubeloom::Model& model);
/// The grid of a piece: its voxels moved into the corner of a grid that is at least two cells a side.
VoxelData GeneratePieceData(std::span<const Cubeloom::Voxel> voxels);
}  // namespace VoxToVoxelData

}  // namespace Shardwork
