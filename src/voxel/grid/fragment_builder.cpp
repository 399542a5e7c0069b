/*
 * Ranks fragment slots by their distance to a point on a worker thread, and hands the nearest ones
 * over once the job is complete.
 */
#include "voxel/grid/fragment_builder.h"

#include <utility>

namespace Shardwork {

void FragmentJob::Execute() {
    std::vector<std::pair<float, int>> ranked;
    for (int slot = 0; slot < std::ssize(positions); ++slot) {
        const Vec3 offset = positions[slot] - targetPoint;
        // Squared distances give the same order without a root, and the pair's second member
        // settles ties by slot.
        ranked.emplace_back(glm::dot(offset, offset), slot);
    }
    const int found = std::min(getCount, static_cast<int>(ranked.size()));
    std::ranges::partial_sort(ranked, ranked.begin() + found);
    outputIndex.assign(getCount, -1);
    for (int i = 0; i < found; ++i) outputIndex[i] = ranked[i].second;
}

FragmentBuilder::FragmentBuilder(std::vector<Vec3> positions, int getCount, Vec3 point)
    : fragmentJob{std::move(positions), point, getCount}, handle([this] { fragmentJob.Execute(); }) {}

std::vector<int> FragmentBuilder::GetFragments() {
    handle.Complete();
    return std::move(fragmentJob.outputIndex);
}

}  // namespace Shardwork
