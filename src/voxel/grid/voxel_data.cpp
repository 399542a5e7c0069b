/*
 * Turns models and loose voxels into dense grids, and searches those grids by cell number. Loose
 * voxels pass through `GetMinV3` and `PieceSize`, which fix the corner and the size, before `At`
 * writes them; `Collect` goes the other way. `At` checks no bounds, so a position must pass
 * `Contains` first or fit by the way the size was worked out.
 */
#include "voxel/grid/voxel_data.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace Shardwork {
namespace {

/// No cell at this squared distance or more counts as near, whatever the radius.
constexpr float kFarthestSquared = 999;

}  // namespace

bool VoxelData::Contains(IVec3 p) const {
    return p.x >= 0 && p.y >= 0 && p.z >= 0 && p.x < Size.x && p.y < Size.y && p.z < Size.z;
}

std::vector<int> VoxelData::GetVoxels() const {
    std::vector<int> flags(Blocks.size());
    std::ranges::transform(Blocks, flags.begin(), &Voxel::active);
    return flags;
}

int VoxelData::CountActive() const {
    return static_cast<int>(std::ranges::count_if(Blocks, &Voxel::active));
}

std::vector<Cubeloom::Voxel> VoxelData::Collect(std::span<const int> cells) const {
    std::vector<Cubeloom::Voxel> voxels;
    voxels.reserve(cells.size());
    for (const int cell : cells) voxels.push_back({Vec3(To3D(cell, Size)), Blocks[cell].color});
    return voxels;
}

int VoxelData::GetNearestVoxel(Vec3 localPoint, float maxDistance) const {
    // Only the box around the radius can hold an answer.
    const float reach = std::min(maxDistance, std::sqrt(kFarthestSquared));
    // A NaN or an infinity in any term reaches the sum, and converting such a value to an integer
    // below would be undefined.
    if (!std::isfinite(localPoint.x + localPoint.y + localPoint.z + reach)) return kNoCell;
    const IVec3 low(glm::clamp(glm::floor(localPoint - reach), Vec3(0), Vec3(Size)));
    // The end is exclusive, hence the extra 1: a point at 2.5 with a reach of 1 scans cells 1 to
    // 4. For a point far outside the grid both corners clamp to the same face and the loop body
    // never runs.
    const IVec3 end(glm::clamp(glm::ceil(localPoint + reach) + 1.0f, Vec3(0), Vec3(Size)));

    int nearest = kNoCell;
    float best = kFarthestSquared;
    for (IVec3 p = low; p.z < end.z; ++p.z) {
        for (p.y = low.y; p.y < end.y; ++p.y) {
            for (p.x = low.x; p.x < end.x; ++p.x) {
                const int cell = To1D(p, Size);
                if (!Blocks[cell].active) continue;
                const Vec3 offset = Vec3(p) - localPoint;
                const float squared = glm::dot(offset, offset);
                // A tie keeps the earlier cell, which is the one with the lower index.
                if (squared >= best) continue;
                best = squared;
                nearest = cell;
            }
        }
    }
    // The box has corners beyond the radius, so the distance is tested once more here.
    return std::sqrt(best) > maxDistance ? kNoCell : nearest;
}

// The directions wrap round, so a start of 4 tries 4, 5, 0, 1, 2, 3. `firstDirection` must not be
// negative, as the remainder would then be negative too.
int VoxelData::GetNeighbour(int cell, int firstDirection) const {
    const IVec3 position = To3D(cell, Size);
    for (int turn = 0; turn < std::ssize(kDirections); ++turn) {
        const IVec3 neighbour = position + kDirections[(firstDirection + turn) % std::ssize(kDirections)];
        // `Contains` has to come first: in a grid 4 wide, x = 4 in row 0 would give index 4, which
        // is the first cell of row 1.
        if (Contains(neighbour) && Blocks[To1D(neighbour, Size)].active) return To1D(neighbour, Size);
    }
    return kNoCell;
}

Vec3 GetMinV3(std::span<const Cubeloom::Voxel> voxels) {
    Vec3 least(std::numeric_limits<float>::max());
    for (const Cubeloom::Voxel& voxel : voxels) least = glm::min(least, voxel.Position);
    return least;
}

IVec3 PieceSize(std::span<const Cubeloom::Voxel> voxels) {
    const Vec3 corner = GetMinV3(voxels);
    // Starting at 1 gives the minimum side of 2, even for one voxel or none. Voxels at x = 3 and x
    // = 7 give a farthest offset of 4 and a side of 5.
    IVec3 farthest(1);
    for (const Cubeloom::Voxel& voxel : voxels) farthest = glm::max(farthest, IVec3(voxel.Position - corner));
    return farthest + 1;
}

IVec3 GetMinV3I(std::span<const int> cells, IVec3 size) {
    // With no cells the result is `size` itself, which lies outside the grid.
    IVec3 least = size;
    for (const int cell : cells) least = glm::min(least, To3D(cell, size));
    return least;
}

VoxelData VoxToVoxelData::GenerateVoxelData(const Cubeloom::Model& model) {
    VoxelData data{IVec3(model.Size)};
    for (std::size_t i = 0; i < model.Voxels.size(); ++i) {
        const IVec3 p(model.Voxels[i].Position);
        if (!data.Contains(p)) {
            throw std::out_of_range(
                fmt::format("Error sorting Voxel Array! \n Voxel: {}, Array Position: {}/{}/{}", i, p.x, p.y, p.z));
        }
        // If two voxels share a cell, the later one wins.
        data.At(p) = {model.Voxels[i].Color, true};
    }
    return data;
}

VoxelData VoxToVoxelData::GeneratePieceData(std::span<const Cubeloom::Voxel> voxels) {
    const Vec3 corner = GetMinV3(voxels);
    VoxelData data(PieceSize(voxels));
    for (const Cubeloom::Voxel& voxel : voxels) data.At(IVec3(voxel.Position - corner)) = {voxel.Color, true};
    return data;
}

}  // namespace Shardwork
