/*
 * Keeps the shown mesh in step with the grid and lets floating parts fall. StartRecalculation
 * hands the grid to `builder`, and the routine CreateVoxelMesh collects the result and shows it
 * together with the pieces that waited for it. OnFrame runs the collapse search beside this, and
 * its result changes the grid and so starts another build. A set `builder` or `collapseBuilder`
 * means that work is under way, which ForceJobDispose relies on to note what it cuts short.
 */
#include <fmt/core.h>

#include "voxel/voxel_object.h"

namespace Shardwork {

// A running build is dropped first, as its grid is out of date. For an object that is not live the
// request is kept in `meshIsStale`, and OnEnable takes it up.
void VoxelObject::StartRecalculation(GenerationType type) {
    QuitRecalculation();
    meshIsStale = !IsLive();
    if (meshIsStale) return;
    builder = MakeMeshBuilder(type);
    builder->StartMeshDrawing(data, scheduleParallel);
    recalculationI = Start(CreateVoxelMesh());
}

Routine VoxelObject::CreateVoxelMesh() {
    // The job is polled only after a wait, so that the frame of the impact never pays for the new mesh as well.
    for (int frame = 0; frame < loadingTime; ++frame) {
        co_await NextFrame();
        if (builder->IsCompleted()) break;
    }
    MeshData geometry;
    try {
        // The member is cleared before the result is asked for, so a failed build leaves no
        // builder behind. The old mesh then stays, and the waiting pieces stay listed for the next
        // build that succeeds.
        geometry = std::exchange(builder, nullptr)->GetVoxelObject();
    } catch (const std::exception& error) {
        LogError(fmt::format("ERROR BUILDING MESH! \n{}", error.what()));
        co_return;
    }
    ShowMesh(std::move(geometry));
    for (const auto& piece : std::exchange(activateOnRecalculation, {})) {
        if (piece) piece->Show();
    }
}

void VoxelObject::ShowMesh(MeshData geometry) {
    // The sizes are read here because the move below takes the geometry away.
    const std::size_t vertices = geometry.vertices.size(), indices = geometry.indices.size();
    meshFiler->mesh = indices > 0 ? std::make_shared<Mesh>(std::move(geometry)) : nullptr;
    if (meshFiler->mesh) {
        ProcessPivot();
        if (!debug) return;
        LogInfo(fmt::format("Finished Building Mesh: verts {0}, triangles {1}, uvs {0}, color {0}", vertices, indices));
        return;
    }
    // A pending choice of fragments is left alone: its impact still wants the answer.
    collapseBuilder = nullptr;
    destructible = false;
    if (destroyWhenFullyDestroyed) Self().Destroy();
    onFullyDestructed.Raise();
}

void VoxelObject::ProcessPivot() {
    // The pivot is placed for the first mesh alone. Were it placed again as voxels go, the model
    // would shift with its shrinking bounds.
    if (std::exchange(pivotSet, true) || pivotType == PivotType::Standard) return;
    const Bounds& bounds = meshFiler->mesh->LocalBounds();
    Object& model = meshFiler->Self();
    // The bounds are in the mesh's own axes, so they are turned before they are negated. Under
    // ModelRotation a centre of (2, 3, 4) becomes (2, 4, -3), and the model moves to (-2, -4, 3).
    model.SetLocalPosition(-(model.LocalRotation() * (pivotType == PivotType::Min ? bounds.min : bounds.Center())));
}

void VoxelObject::QuitRecalculation() {
    recalculationI.Stop();
    builder = nullptr;
}

void VoxelObject::OnEnable() {
    if (meshIsStale) StartRecalculation(generationType);
}

void VoxelObject::ForceJobDispose() {
    // Both flags are worked out before the members they depend on are cleared; the other way
    // round, the interrupted work would be forgotten.
    meshIsStale = meshIsStale || builder || destructionCount > 0;
    needsCollapsing = needsCollapsing || collapseBuilder;
    StopRoutines();
    destructionCount = 0;
    builder = nullptr;
    fragmentBuilder = nullptr;
    collapseBuilder = nullptr;
}

void VoxelObject::OnFrame() {
    if (collapseBuilder) {
        if (collapseBuilder->IsCompleted()) ApplyCollapse(std::exchange(collapseBuilder, nullptr)->GetResult());
    } else if (collapse && needsCollapsing && destructionCount == 0) {
        needsCollapsing = false;
        collapseBuilder = std::make_unique<CollapseBuilder>(data.GetVoxels(), data.Size);
    }
}

void VoxelObject::ApplyCollapse(std::span<const int> sortedVoxels) {
    if (debug) {
        LogInfo(fmt::format("Collapsing job finished, result/original length: {}, {}", sortedVoxels.size(),
                            GetVoxelCount()));
    }
    const auto bodies = FloatingBodies(sortedVoxels);
    for (const std::span<const int> body : bodies) {
        // An impact during the search may have taken some of them, and they must not fall a second time.
        std::vector<int> cells(body.begin(), body.end());
        std::erase_if(cells, [this](int cell) { return !data.Blocks[cell].active; });
        if (cells.empty()) continue;

        // The voxels are collected before their blocks are reset, since the reset wipes the
        // colours that the piece needs.
        const auto voxels = data.Collect(cells);
        for (const int cell : cells) data.Blocks[cell] = {};
        if (!activeRb && physicsOnCollapse && std::ssize(cells) > collapsePhysicsLimit) MakeDynamic();
        if (debug) LogInfo(fmt::format("Removed {} voxels using collapsing", cells.size()));
        CreatePiece(" Fragment Collapsed", voxels);
    }
    if (bodies.empty()) return;
    DropFallenFragments();
    QuitRecalculation();
    StartRecalculation(generationType);
}

}  // namespace Shardwork
