/*
 * Gives tests a scene in which voxel objects load as they would in play. A test builds the bytes
 * of a file, Write puts them in the fixture's streaming folder, and Load spawns JSON that names
 * the file and runs frames before it hands back the component. The other helpers turn a cell into
 * a world point and compare the displayed mesh with one rebuilt from the voxel data.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/application.h"
#include "support/engine_test.h"
#include "voxel/components.h"
#include "voxel/vox_bytes.h"
#include "voxel/voxel_object.h"
#include "voxel/voxel_pieces.h"

/// A scene whose voxel objects load files that the test writes into a streaming folder of its own.
class VoxelScene : public EngineTest {
protected:
    VoxelScene() {
        Shardwork::RegisterVoxelComponents();
        // An output stream creates no folders, so Write relies on this one.
        std::filesystem::create_directories(streaming / folder);
    }
    ~VoxelScene() override { std::filesystem::remove_all(streaming / folder); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(streaming / folder / name, std::ios::binary) << bytes;
    }

    static std::string Solid(int x, int y, int z) {
        std::vector<int> records;
        for (int cell = 0; cell < x * y * z; ++cell)
            records.push_back(Vox::Record(cell % x, cell / x % y, cell / x / y));
        // X runs fastest, then y, then z. In a block of 2 by 3 by 2, cell 7 becomes (1, 0, 1).
        return Vox::Block({x, y, z}, records);
    }

    /// A silent, destructible object named "Hut", after its first mesh. `settings` are members of its JSON.
    Shardwork::VoxelObject& Load(const std::string& block, std::string_view settings = R"("debug": false)",
                                 const std::vector<int>& models = {0}) {
        Write("hut.vox", Vox::File(block + Vox::Show(models)));
        Object& hut = SpawnJson(fmt::format(
            R"({{"name": "Hut", "VoxelObject": {{"path": "{}/hut.vox", "destructible": true, "collisionClip": [], {}}}}})",
            folder, settings));
        Frames(2);
        return hut.Require<Shardwork::VoxelObject>();
    }

    static Vec3 CellPoint(const Shardwork::VoxelObject& voxels, Vec3 cell) {
        return voxels.meshFiler->Self().TransformPoint(cell);
    }

    static bool MeshMatchesGrid(const Shardwork::VoxelObject& voxels) {
        // Only positions are compared, in order, so a mesh with the same vertices in another order
        // does not match.
        const MeshData expected = Shardwork::BuildMesh(Shardwork::CullVoxels(voxels.data));
        return std::ranges::equal(voxels.meshFiler->mesh->Geometry().vertices, expected.vertices, {}, &Vertex::position,
                                  &Vertex::position);
    }

    const std::filesystem::path streaming = AssetFolder() / "streaming";
    const std::string folder = dataFolder.filename();
};
