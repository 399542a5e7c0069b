#pragma once

#include <memory>

#include "engine/jobs/job.h"
#include "voxel/grid/greedy_mesher.h"

namespace Shardwork {

/// How the work of a mesh build is divided. All give the same mesh, quad for quad.
enum class GenerationType { Normal, Safe, Fast };

/// One mesh being built on the worker threads, from the grid as it was at the start.
class VoxelMeshBuilder {
public:
    virtual ~VoxelMeshBuilder() = default;

    /// With `scheduleParallel` the parts of the work may run side by side.
    void StartMeshDrawing(const VoxelData& data, bool scheduleParallel = false);
    bool IsCompleted() const { return handle.IsCompleted(); }
    /// Waits for the job and hands over its mesh.
    Engine::MeshData GetVoxelObject();
    /// Waits for the job and releases its data.
    void Dispose();

protected:
    virtual Engine::Job Schedule(bool scheduleParallel) = 0;
    /// One job index for each range. Each fills a list of its own, so the quads need no lock and keep their order.
    Engine::Job ScheduleRanges(std::vector<PlaneRange> ranges, int batch, bool scheduleParallel);

    PreparedGrid grid;
    Engine::MeshData mesh;

private:
    std::vector<std::vector<MeshQuad>> quads;
    Engine::Job handle;
};

/// One job index for each axis.
class MeshBuilder final : public VoxelMeshBuilder {
    Engine::Job Schedule(bool scheduleParallel) override;
};

/// One job index for each slice.
class MeshBuilderParallel final : public VoxelMeshBuilder {
    Engine::Job Schedule(bool scheduleParallel) override;
};

/// A single job, which makes the vertices too and so leaves the main thread the least to do.
class MeshBuilderSafe final : public VoxelMeshBuilder {
    Engine::Job Schedule(bool scheduleParallel) override;
};

std::unique_ptr<VoxelMeshBuilder> MakeMeshBuilder(GenerationType type);

}  // namespace Shardwork
