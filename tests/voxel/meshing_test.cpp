/*
 * Each mesh builder is compared with a plain greedy mesher that is written out here, vertex by
 * vertex and index by index, so the order of the quads counts as well as their shape. Smaller
 * tests then fix the merging by colour, the winding, the width of the indices and the moment at
 * which a builder takes its copy of the grid.
 */
#include <gtest/gtest.h>

#include "voxel/grid/mesh_builders.h"
#include "voxel/grids.h"

namespace {

using namespace Shardwork;
using Engine::MeshData;

/// Greedy meshing of one plane with an explicit mask: slow and plain, as the measure for the real one.
void MeshPlainly(VoxelData data, int d, int plane, std::vector<MeshQuad>& quads) {
    // Each plane lies between two layers of cells. The mask marks where exactly one of the two is
    // active, and rectangles of equal faces are then taken from it in scan order, grown first
    // along u and then along v.
    const int u = (d + 1) % 3, v = (d + 2) % 3, columns = data.Size[u], rows = data.Size[v];
    const auto at = [&](int layer, int i, int j) {
        IVec3 p;
        p[d] = layer, p[u] = i, p[v] = j;
        return p;
    };
    // Cells beyond the border count as empty, which gives the grid its outer faces on the planes 0
    // and Size.
    const auto cell = [&](IVec3 p) { return data.Contains(p) ? data.At(p) : Voxel(); };
    std::vector<TempBlock> mask(static_cast<std::size_t>(columns) * rows);
    for (int n = 0; n < columns * rows; ++n) {
        const Voxel back = cell(at(plane - 1, n % columns, n / columns)),
                    front = cell(at(plane, n % columns, n / columns));
        // A face points away from its active cell: along the axis if that is the one behind the
        // plane, which is marked -1 here, and against it if marked 1. A normal of 0 means no face.
        if (back.active != front.active)
            mask[n] = back.active ? TempBlock{back.color, 0, -1} : TempBlock{front.color, 0, 1};
    }
    for (int n = 0; n < columns * rows; ++n) {
        // This has to be a copy, since the mask entry is cleared before the quad is stored.
        const TempBlock face = mask[n];
        if (!face.normal) continue;
        const auto same = [&](const TempBlock& other) { return other.Equals(face); };
        const int i = n % columns, j = n / columns;
        int w = 1, h = 1;
        while (i + w < columns && same(mask[n + w])) ++w;
        while (j + h < rows && std::ranges::all_of(std::span(&mask[n + h * columns], w), same)) ++h;
        // Clearing the rectangle keeps the scan from starting another quad inside it.
        for (int row = 0; row < h; ++row) std::fill_n(&mask[n + row * columns], w, TempBlock());
        // Cells are centred on whole numbers, so cell 0 reaches from -0.5 to 0.5.
        const auto corner = [&](int di, int dj) { return Vec3(at(plane, i + di, j + dj)) - 0.5f; };
        quads.push_back({corner(0, 0), corner(w, 0), corner(w, h), corner(0, h), face});
    }
}

MeshData MeshWith(GenerationType type, const VoxelData& data, bool parallel = true) {
    const auto builder = MakeMeshBuilder(type);
    builder->StartMeshDrawing(data, parallel);
    return builder->GetVoxelObject();
}

bool SameVertex(const Engine::Vertex& a, const Engine::Vertex& b) {
    return a.position == b.position && a.color == b.color && a.normal == b.normal;
}

TEST(VoxelMeshing, EveryBuilderGivesThePlainAlgorithmsQuadsInItsOrder) {
    // A density of 1 fills the grid and one of -1 leaves it empty, which must give an empty mesh.
    for (const VoxelData& data : {NoisyGrid({5, 7, 3}, 0.5f, 2), NoisyGrid({130, 3, 4}, 0.97f),
                                  NoisyGrid({3, 70, 66}, 0.9f), NoisyGrid({1, 1, 1}, 1), NoisyGrid({4, 4, 4}, -1)}) {
        std::vector<MeshQuad> quads;
        for (int axis = 0; axis < 3; ++axis) {
            for (int plane = 0; plane <= data.Size[axis]; ++plane) MeshPlainly(data, axis, plane, quads);
        }
        const MeshData expected = BuildMesh(quads);
        for (const auto type : {GenerationType::Safe, GenerationType::Normal, GenerationType::Fast}) {
            for (const bool parallel : {false, true}) {
                const MeshData mesh = MeshWith(type, data, parallel);
                EXPECT_TRUE(std::ranges::equal(mesh.vertices, expected.vertices, SameVertex));
                EXPECT_EQ(mesh.indices, expected.indices);
            }
        }
    }
}

TEST(VoxelMeshing, MergesOnlyFacesOfOneColour) {
    VoxelData pair = NoisyGrid({2, 1, 1}, 1);
    EXPECT_EQ(MeshWith(GenerationType::Safe, pair).vertices.size(), 6u * 4);
    // With two colours the four long sides split in two, and the two ends stay: 4 * 2 + 2 = 10
    // quads. The face between the cells is never drawn.
    pair.Blocks[1].color.g = 1;
    EXPECT_EQ(MeshWith(GenerationType::Safe, pair).vertices.size(), 10u * 4);
}

TEST(VoxelMeshing, OneCellIsSixQuadsThatFaceOutwards) {
    const MeshData mesh = MeshWith(GenerationType::Normal, NoisyGrid({1, 1, 1}, 1));
    ASSERT_EQ(mesh.indices.size(), 36u);
    MeshData byWinding = mesh;
    byWinding.RecalculateNormals();
    EXPECT_TRUE(std::ranges::equal(mesh.vertices, byWinding.vertices, SameVertex));
    // The cube is centred on the origin, so this product is 0.5 for an outward normal and -0.5 for
    // an inward one.
    for (const auto& vertex : mesh.vertices) EXPECT_EQ(glm::dot(vertex.position, vertex.normal), 0.5f);
}

TEST(VoxelMeshing, ACheckerboardOutgrowsSixteenBitIndices) {
    // The side must be odd: only then does every second cell number give a checkerboard and not
    // stripes. Of the 9261 cells 4631 are active, none shares a face with another, and 4631 * 24 =
    // 111144 vertices result.
    VoxelData data(IVec3(21));
    for (std::size_t i = 0; i < data.Blocks.size(); i += 2) data.Blocks[i].active = true;
    const MeshData mesh = MeshWith(GenerationType::Fast, data);
    EXPECT_EQ(mesh.vertices.size(), data.CountActive() * 24u);
    EXPECT_EQ(std::ranges::max(mesh.indices), mesh.vertices.size() - 1);
    EXPECT_GT(mesh.vertices.size(), 65536u);
}

TEST(VoxelMeshing, ABuildShowsTheGridAsItWasAtItsStart) {
    VoxelData data = NoisyGrid(IVec3(40), 1);
    MeshBuilder builder;
    builder.StartMeshDrawing(data);
    // The grid is emptied while the build may still be running, so the builder must not refer to
    // it. The 24 vertices are the six merged sides of the full cube.
    data = {};
    EXPECT_EQ(builder.GetVoxelObject().vertices.size(), 24u);
}

}  // namespace
