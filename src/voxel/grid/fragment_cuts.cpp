#include "voxel/grid/fragment_cuts.h"

#include <fmt/format.h>

#include "voxel/reader/errors.h"
#include "voxel/reader/format_parser.h"

namespace Shardwork {
namespace {

using Cubeloom::Exceptions::InvalidDataException;

/// A fragment is meshed in a grid as large as its extent, and two far cells are enough to ask for a huge one.
constexpr std::size_t kMaxExtentCells = 1 << 25;
/// Fragments may overlap, so the grid does not bound what they cover together.
constexpr std::size_t kMaxListedCells = 1 << 20;

std::size_t ExtentOf(std::span<const int> cells, IVec3 size) {
    IVec3 most(0);
    for (const int cell : cells) most = glm::max(most, To3D(cell, size));
    const IVec3 extent = most - GetMinV3I(cells, size) + 1;
    return static_cast<std::size_t>(extent.x) * extent.y * extent.z;
}

std::vector<int> ParseCells(std::string_view part, std::size_t slot, int cellCount) {
    std::vector<int> cells;
    for (const std::string_view piece : Cubeloom::Split(part, ',')) {
        const auto cell = Cubeloom::ParseDecimal(piece);
        if (!cell) throw InvalidDataException(fmt::format("fragment {} lists something that is not an integer", slot));
        if (*cell < 0 || *cell >= cellCount) {
            throw InvalidDataException(
                fmt::format("fragment {} lists cell {} of a grid of {}", slot, *cell, cellCount));
        }
        cells.push_back(*cell);
    }
    return cells;
}

/// Finds the centre of each sphere. Walking the active cells in order, a cell takes over from the one before when it
/// is lower on any axis. Only the first active cell of a row can do so, so the rows are all that is walked.
class SeedFinder {
public:
    explicit SeedFinder(const VoxelData& temp) : temp(temp) {
        for (int row = 0; row < temp.Size.y * temp.Size.z; ++row) rows.push_back(To3D(row * temp.Size.x, temp.Size));
    }

    int GetNext() {
        for (IVec3& first : rows) {
            while (first.x < temp.Size.x && !temp.Blocks[To1D(first, temp.Size)].active) ++first.x;
        }
        std::erase_if(rows, [this](IVec3 first) { return first.x == temp.Size.x; });
        if (rows.empty()) return kNoCell;

        IVec3 seed = rows.front();
        for (const IVec3 first : rows) {
            if (first.x < seed.x || first.y < seed.y) seed = first;
        }
        return To1D(seed, temp.Size);
    }

private:
    const VoxelData& temp;
    std::vector<IVec3> rows;  ///< The first active cell of each row that still has one.
};

std::vector<int> TakeSphere(VoxelData& temp, const SimpleSphere& sphere) {
    const float reach = std::abs(sphere.radius);
    const IVec3 low(glm::max(sphere.centerPoint - reach, Vec3(0)));
    const IVec3 high(glm::min(sphere.centerPoint + reach, Vec3(temp.Size - 1)));
    std::vector<int> cells;
    for (IVec3 p = low; p.z <= high.z; ++p.z) {
        for (p.y = low.y; p.y <= high.y; ++p.y) {
            for (p.x = low.x; p.x <= high.x; ++p.x) {
                if (!temp.At(p).active || !sphere.IsInsideSphere(Vec3(p))) continue;
                temp.At(p) = {};
                cells.push_back(To1D(p, temp.Size));
            }
        }
    }
    return cells;
}

}  // namespace

std::string FragmentFilePath(std::string_view modelPath, int modelIndex) {
    constexpr std::string_view kExtension = ".vox";
    std::string path;
    for (auto at = modelPath.find(kExtension); at != std::string_view::npos; at = modelPath.find(kExtension)) {
        path += fmt::format("{}_{}.txt", modelPath.substr(0, at), modelIndex);
        modelPath.remove_prefix(at + kExtension.size());
    }
    return path.append(modelPath);
}

FragmentCut ParseFragmentFile(std::string_view text, IVec3 gridSize) {
    const auto count = [text](char separator) { return static_cast<std::size_t>(std::ranges::count(text, separator)); };
    if (count(';') > kMaxFragments || count(',') > kMaxListedCells) {
        throw InvalidDataException("the fragment file lists too many fragments or cells");
    }

    FragmentCut cut;
    std::size_t extent = 0;
    for (const std::string_view part : Cubeloom::Split(text, ';')) {
        std::vector<int>& cells = cut.emplace_back();
        if (part.empty() || part == " ") continue;
        cells = ParseCells(part, cut.size() - 1, gridSize.x * gridSize.y * gridSize.z);
        extent += ExtentOf(cells, gridSize);
        if (extent > kMaxExtentCells) throw InvalidDataException("the fragments are spread too widely");
    }
    return cut;
}

bool SimpleSphere::IsInsideSphere(Vec3 point) const {
    return glm::dot(point - centerPoint, point - centerPoint) <= radius * radius;
}

FragmentCut CutIntoSpheres(VoxelData temp, const std::function<float()>& nextRadius) {
    FragmentCut cut;
    SeedFinder seeds(temp);
    for (int seed = seeds.GetNext(); seed != kNoCell; seed = seeds.GetNext()) {
        if (cut.size() == kMaxFragments) throw InvalidDataException("the model breaks into too many fragments");
        cut.push_back(TakeSphere(temp, {Vec3(To3D(seed, temp.Size)), nextRadius()}));
    }
    return cut;
}

}  // namespace Shardwork
