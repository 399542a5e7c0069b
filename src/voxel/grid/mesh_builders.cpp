/*
 * Builds a voxel mesh in the background from a private copy of the grid, so the caller may change
 * the original meanwhile. The builders differ in how they split the work: by axis, by plane or not
 * at all. Starting fills the grid and schedules the job; fetching waits for it, joins the results
 * and clears everything for the next start.
 */
#include "voxel/grid/mesh_builders.h"

#include <utility>

namespace Shardwork {
namespace {

constexpr int kSlicesPerBatch = 64;

}  // namespace

void VoxelMeshBuilder::StartMeshDrawing(const VoxelData& data, bool scheduleParallel) {
    Dispose();
    grid = CullVoxels(data);
    handle = Schedule(scheduleParallel);
}

Engine::MeshData VoxelMeshBuilder::GetVoxelObject() {
    handle.Complete();
    std::vector<MeshQuad> joined;
    for (const auto& list : quads) joined.insert(joined.end(), list.begin(), list.end());
    // Jobs over ranges leave `mesh` empty and fill `quads`, while `MeshBuilderSafe` does the
    // opposite.
    Engine::MeshData result = joined.empty() ? std::move(mesh) : BuildMesh(joined);
    Dispose();
    return result;
}

void VoxelMeshBuilder::Dispose() {
    handle = {};
    grid = {};
    mesh = {};
    quads.clear();
}

Engine::Job VoxelMeshBuilder::ScheduleRanges(std::vector<PlaneRange> ranges, int batch, bool scheduleParallel) {
    const int count = static_cast<int>(ranges.size());
    // Sized before the job starts, so each range writes to its own list and no list moves.
    quads.resize(count);
    return {
        count, scheduleParallel ? batch : count,
        [&cells = grid, &lists = quads, ranges = std::move(ranges)](int i) { MeshPlanes(cells, ranges[i], lists[i]); }};
}

Engine::Job MeshBuilder::Schedule(bool scheduleParallel) {
    return ScheduleRanges({{0, 0, grid.size.x}, {1, 0, grid.size.y}, {2, 0, grid.size.z}}, 1, scheduleParallel);
}

Engine::Job MeshBuilderParallel::Schedule(bool scheduleParallel) {
    std::vector<PlaneRange> slices;
    for (int axis = 0; axis < 3; ++axis) {
        // An axis of 32 layers has 33 planes, so a 32-cube gives 99 slices, or batches of 64 and
        // 35. Quads never span planes, so slicing loses no merging.
        for (int plane = 0; plane <= grid.size[axis]; ++plane) slices.push_back({axis, plane, plane});
    }
    return ScheduleRanges(std::move(slices), kSlicesPerBatch, scheduleParallel);
}

Engine::Job MeshBuilderSafe::Schedule(bool /*scheduleParallel*/) {
    return Engine::Job([&result = mesh, &cells = grid] { result = BuildMesh(cells); });
}

std::unique_ptr<VoxelMeshBuilder> MakeMeshBuilder(GenerationType type) {
    if (type == GenerationType::Normal) return std::make_unique<MeshBuilder>();
    if (type == GenerationType::Fast) return std::make_unique<MeshBuilderParallel>();
    return std::make_unique<MeshBuilderSafe>();
}

}  // namespace Shardwork
