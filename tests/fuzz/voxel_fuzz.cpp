// Feeds each input to both voxel formats. A refusal is fine; a crash, a hang or a huge allocation is a finding.

#include "voxel/grid/collapse_builder.h"
#include "voxel/grid/fragment_cuts.h"
#include "voxel/grid/greedy_mesher.h"
#include "voxel/reader/cubeloom.h"

namespace {

using namespace Shardwork;

void LoadAsModel(Cubeloom::Bytes bytes) {
    for (const Cubeloom::Model& model : Cubeloom::Read(bytes).Models) {
        const VoxelData data = VoxToVoxelData::GenerateVoxelData(model);
        BuildMesh(CullVoxels(data));
        CollapseJob{data.GetVoxels(), data.Size}.Execute();
        CutIntoSpheres(data, [] { return 3.0f; });
    }
}

void LoadAsFragments(Cubeloom::Bytes bytes) {
    static const VoxelData data(IVec3(16));
    for (const auto& cells : ParseFragmentFile(std::string(bytes.begin(), bytes.end()), data.Size)) {
        BuildMesh(CullVoxels(VoxToVoxelData::GeneratePieceData(data.Collect(cells))));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto load : {LoadAsModel, LoadAsFragments}) {
        try {
            load({data, size});
        } catch (const std::exception&) {
            continue;
        }
    }
    return 0;
}
