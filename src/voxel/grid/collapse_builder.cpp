/*
 * Finds the connected bodies of a voxel grid on a worker and picks out those that fall. The flood
 * fill scans the cells in order, fills a body from each active cell not yet visited, and writes
 * the bodies into one flat list with separators. `FloatingBodies` then splits that list again,
 * without copying any cells.
 */
#include "voxel/grid/collapse_builder.h"

#include <cstdint>

namespace Shardwork {
namespace {

/// A flood fill on a copy of the grid with an empty border, so that no step needs a bounds check.
class Flood {
public:
    Flood(std::span<const int> voxels, IVec3 size)
        : size(size), paddedSize(size + 2), unvisited(static_cast<std::size_t>(To1D(size + 1, paddedSize)) + 1) {
        std::size_t active = 0;
        ForEachCell([&](Cell cell) { active += unvisited[cell.padded] = voxels[cell.index] == 1; });
        // One entry more than the active cells, because `Fill` writes a candidate at the tail
        // before it knows whether to keep it.
        queue.resize(active + 1);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i] = {To1D(kDirections[i], size), To1D(kDirections[i], paddedSize)};
        }
    }

    std::vector<int> SortIntoBodies() {
        std::vector<int> sorted;
        sorted.reserve(queue.size());
        ForEachCell([&](Cell cell) {
            if (!unvisited[cell.padded]) return;
            if (!sorted.empty()) sorted.push_back(kNoCell);
            for (const Cell member : Fill(cell)) sorted.push_back(member.index);
        });
        return sorted;
    }

private:
    /// A cell by its number in the grid and in the bordered copy.
    struct Cell {
        int index = 0;
        int padded = 0;
    };

    template <class Visit>
    void ForEachCell(Visit visit) const {
        int index = 0;
        for (int z = 1; z <= size.z; ++z) {
            for (int y = 1; y <= size.y; ++y) {
                const int row = To1D({1, y, z}, paddedSize);
                for (int x = 0; x < size.x; ++x) visit(Cell{index++, row + x});
            }
        }
    }

    std::span<const Cell> Fill(Cell start) {
        std::uint8_t* const open = unvisited.data();
        Cell* tail = queue.data();
        *tail++ = start;
        // A cell is closed as it joins the queue, so no second neighbour can add it again.
        open[start.padded] = 0;
        for (const Cell* head = queue.data(); head != tail; ++head) {
            const Cell from = *head;
            for (const Cell step : steps) {
                // Every neighbour is written and only an open one is kept, which spares an unpredictable branch.
                const int padded = from.padded + step.padded;
                *tail = {from.index + step.index, padded};
                // A step off the grid makes a wrong index, but its border cell is never open, so
                // the tail stays and the entry is dropped.
                tail += open[padded];
                open[padded] = 0;
            }
        }
        // The span points into the queue, which the next fill overwrites.
        return {queue.data(), tail};
    }

    IVec3 size, paddedSize;
    std::vector<std::uint8_t> unvisited;
    std::vector<Cell> queue;
    std::array<Cell, std::size(kDirections)> steps;
};

}  // namespace

void CollapseJob::Execute() {
    sortedVoxels = Flood(voxels, size).SortIntoBodies();
}

// The job captures `this`, so the builder must stay in place, and `collapseJob` must be declared
// before `handle` to be ready when the work starts.
CollapseBuilder::CollapseBuilder(std::vector<int> voxels, IVec3 size)
    : collapseJob{std::move(voxels), size}, handle([this] { collapseJob.Execute(); }) {}

std::vector<int> CollapseBuilder::GetResult() {
    handle.Complete();
    return std::move(collapseJob.sortedVoxels);
}

std::vector<std::span<const int>> FloatingBodies(std::span<const int> sortedVoxels) {
    std::vector<std::span<const int>> bodies;
    for (auto first = sortedVoxels.begin();;) {
        const auto end = std::find(first, sortedVoxels.end(), kNoCell);
        bodies.emplace_back(first, end);
        if (end == sortedVoxels.end()) break;
        first = end + 1;
    }
    // For {4, 5, kNoCell, 9} this drops the body of two and leaves {9}. An empty input made one
    // empty body above, so there is always one to erase.
    bodies.erase(std::ranges::max_element(bodies, {}, &std::span<const int>::size));
    return bodies;
}

}  // namespace Shardwork
