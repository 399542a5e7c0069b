#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "voxel/grid/voxel_data.h"

namespace Shardwork {

/// Each fragment becomes scene objects with a mesh, so a model file gets only so many.
inline constexpr std::size_t kMaxFragments = 16384;

/// How a grid breaks: the cells of each fragment. An empty list is a slot without a fragment.
using FragmentCut = std::vector<std::vector<int>>;

/// Where the fragment file of a model lies, beside its model file.
std::string FragmentFilePath(std::string_view modelPath, int modelIndex);
/// Reads "1,2;;3": fragments between semicolons, cells between commas. Any fault throws `InvalidDataException`.
FragmentCut ParseFragmentFile(std::string_view text, IVec3 gridSize);

struct SimpleSphere {
    Vec3 centerPoint{0};
    float radius = 0;

    bool IsInsideSphere(Vec3 point) const;
};

/// Bites spheres out of a grid until nothing is left. Throws `InvalidDataException` when that makes too many.
FragmentCut CutIntoSpheres(VoxelData temp, const std::function<float()>& nextRadius);

}  // namespace Shardwork
