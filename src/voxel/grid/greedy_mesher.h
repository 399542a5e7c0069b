#pragma once

#include <cstdint>
#include <string>

#include "engine/render/mesh.h"
#include "voxel/grid/voxel_data.h"

namespace Shardwork {

/// A cell of a prepared grid, or one face between two cells.
struct TempBlock {
    Color32 color{0, 0, 0, 0};
    std::uint8_t active = 0;
    std::int8_t normal = 0;  ///< -1 for a face that looks along its axis, +1 for one that looks back, 0 for none.

    /// Whether two faces may be merged.
    bool Equals(const TempBlock& other) const { return normal == other.normal && color == other.color; }
    std::string ToString() const;
};

/// A rectangle of merged faces. Cell centres lie on whole numbers.
struct MeshQuad {
    Vec3 bottomLeft, topLeft, topRight, bottomRight;
    TempBlock mask;
};

/// A private copy of a grid, for a job to read while the game goes on changing the original.
struct PreparedGrid {
    IVec3 size{0};
    std::vector<TempBlock> blocks;
};

PreparedGrid CullVoxels(const VoxelData& data);

/// The planes between the cells of one axis. Plane `n` lies just before layer `n`, so an axis has one more than layers.
struct PlaneRange {
    int axis = 0;
    int first = 0;
    int last = 0;
};

/// Adds the faces on these planes, each merged with its equals first along a row and then over the rows that follow.
void MeshPlanes(const PreparedGrid& grid, PlaneRange planes, std::vector<MeshQuad>& quads);
/// Four vertices and six indices a quad.
Engine::MeshData BuildMesh(std::span<const MeshQuad> quads);
/// The whole surface, made on the calling thread.
Engine::MeshData BuildMesh(const PreparedGrid& grid);

}  // namespace Shardwork
