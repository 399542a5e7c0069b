#pragma once

#include "engine/jobs/job.h"
#include "voxel/grid/voxel_data.h"

namespace Shardwork {

/// Sorts the active cells of a grid into the bodies that hold together by their faces.
struct CollapseJob {
    std::vector<int> voxels;  ///< 1 for each active cell.
    IVec3 size{0};
    /// The bodies in the order of their lowest cells, each breadth first from there, with `kNoCell` between two.
    std::vector<int> sortedVoxels;

    void Execute();
};

/// A search for floating parts that runs on a worker thread.
class CollapseBuilder {
public:
    CollapseBuilder(std::vector<int> voxels, IVec3 size);
    CollapseBuilder(CollapseBuilder&&) = delete;

    bool IsCompleted() const { return handle.IsCompleted(); }
    /// Waits for the job and hands over its `sortedVoxels`.
    std::vector<int> GetResult();

private:
    CollapseJob collapseJob;
    Engine::Job handle;
};

/// The bodies of a search's result that fall: all but the first of the largest.
std::vector<std::span<const int>> FloatingBodies(std::span<const int> sortedVoxels);

}  // namespace Shardwork
