// Times the voxel jobs on the models of one file.

#include <fmt/core.h>

#include <chrono>

#include "voxel/grid/collapse_builder.h"
#include "voxel/grid/mesh_builders.h"
#include "voxel/reader/cubeloom.h"

namespace {

using namespace Shardwork;

constexpr int kRuns = 5;

// Returns the fastest of kRuns runs, as other load on the machine can only add time. The work is
// repeated, so it must overwrite its captured result rather than add to it.
double BestMilliseconds(const std::function<void()>& work) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(best).count();
}

/// In cell faces.
long long AreaOf(const Engine::MeshData& mesh) {
    long long area = 0;
    // Relies on four vertices per quad; an empty mesh gives 0.
    for (auto quad = mesh.vertices.begin(); quad != mesh.vertices.end(); quad += 4) {
        const Vec3 corner = quad[0].position;
        // Vertices 1 and 2 must both be neighbours of vertex 0, so a 3 by 2 quad gives 6. Rounding
        // each quad keeps float error out of the sum.
        area += std::lround(glm::distance(corner, quad[1].position) * glm::distance(corner, quad[2].position));
    }
    return area;
}

void ReportMeshing(const VoxelData& data) {
    Engine::MeshData mesh;
    // Building and filling a new builder is part of the time; the mesh of the last run is kept for
    // the counts.
    const double time = BestMilliseconds([&] {
        MeshBuilderSafe builder;
        builder.StartMeshDrawing(data);
        mesh = builder.GetVoxelObject();
    });
    fmt::print("voxels={} quads={} area={} mesh_ms={:.3f}\n", data.CountActive(), mesh.vertices.size() / 4,
               AreaOf(mesh), time);
}

void ReportCollapse(const VoxelData& data) {
    std::vector<int> sorted;
    // GetVoxels() is timed too, but FloatingBodies runs afterwards, outside the measurement.
    const double time = BestMilliseconds([&] { sorted = CollapseBuilder(data.GetVoxels(), data.Size).GetResult(); });
    fmt::print("voxels={} floating={} collapse_ms={:.3f}\n", data.CountActive(), FloatingBodies(sorted).size(), time);
}

}  // namespace

int main(int argc, char** argv) {
    // With a single argument, even "--collapse" is taken as the file path.
    const bool collapse = argc == 3 && std::string_view(argv[1]) == "--collapse";
    if (argc != 2 && !collapse) {
        fmt::print(stderr, "usage: voxel_bench [--collapse] FILE.vox\n");
        return 2;
    }
    const std::string path = argv[argc - 1];
    try {
        for (const Cubeloom::Model& model : Cubeloom::Read(path, false).Models) {
            (collapse ? ReportCollapse : ReportMeshing)(VoxToVoxelData::GenerateVoxelData(model));
        }
    } catch (const std::exception& error) {
        // One exception ends the whole loop, but lines printed for earlier models stand.
        fmt::print(stderr, "{}: {}\n", path, error.what());
        return 1;
    }
}
