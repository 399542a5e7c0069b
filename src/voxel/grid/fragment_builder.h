#pragma once

#include "engine/jobs/job.h"
#include "voxel/grid/voxel_data.h"

namespace Shardwork {

/// Picks the fragment slots nearest to a point.
struct FragmentJob {
    std::vector<Vec3> positions;  ///< One for each slot.
    Vec3 targetPoint{0};
    int getCount = 0;
    /// `getCount` entries: the slots, nearest first and the earlier of equals first, then -1 where they run out.
    std::vector<int> outputIndex;

    void Execute();
};

/// A choice of fragments that runs on a worker thread.
class FragmentBuilder {
public:
    FragmentBuilder(std::vector<Vec3> positions, int getCount, Vec3 point);
    FragmentBuilder(FragmentBuilder&&) = delete;

    /// Waits for the job and hands over its `outputIndex`.
    std::vector<int> GetFragments();

private:
    FragmentJob fragmentJob;
    Engine::Job handle;
};

}  // namespace Shardwork
