/*
 * The grid searches are tested on grids small enough to follow by hand: connected bodies, the
 * nearest cell, neighbours, the choice of fragments, the fragment file and the cutting into
 * spheres. Results are cell numbers that count x first, then y, then z, and ties go to the earlier
 * entry.
 */
#include <gmock/gmock.h>

#include "voxel/grid/collapse_builder.h"
#include "voxel/grid/fragment_builder.h"
#include "voxel/grid/fragment_cuts.h"
#include "voxel/grids.h"
#include "voxel/reader/errors.h"

namespace {

using namespace Shardwork;
using testing::ElementsAre;

TEST(VoxelCollapse, ListsBodiesByLowestCellAndEachBreadthFirst) {
    struct Case {
        IVec3 size;
        std::vector<int> voxels, sorted;
    };
    // A -1 separates two bodies. In the third case cell 2 touches only 5, which leads to 4 and
    // then 3, so the list follows the search and not the numbers.
    const Case cases[] = {
        {{2, 2, 2}, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 4, 3, 5, 6, 7}},
        {{2, 2, 1}, {0, 1, 1, 0}, {1, -1, 2}},  // Neighbours by number, touching only along an edge.
        {{3, 2, 1}, {0, 0, 1, 1, 1, 1}, {2, 5, 4, 3}},
        {{2, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CollapseBuilder(c.voxels, c.size).GetResult(), c.sorted);
}

TEST(VoxelCollapse, TheFirstOfTheLargestBodiesStays) {
    const std::vector<int> sorted{0, -1, 2, 3, -1, 5, 6};
    // The bodies are {0}, {2, 3} and {5, 6}; of the two largest the first stays, and the others
    // float.
    EXPECT_THAT(FloatingBodies(sorted), ElementsAre(ElementsAre(0), ElementsAre(5, 6)));
    EXPECT_TRUE(FloatingBodies({}).empty());
}

TEST(VoxelSearch, FindsTheFirstNearestCellWithinTheRadius) {
    VoxelData data({5, 1, 1});
    data.Blocks[0].active = data.Blocks[4].active = true;
    // Cells 0 and 4 are both exactly 2 away, so the radius is inclusive and the lower cell wins.
    EXPECT_EQ(data.GetNearestVoxel({2, 0, 0}, 2), 0);
    EXPECT_EQ(data.GetNearestVoxel({2, 0, 0}, 1.9f), kNoCell);
    EXPECT_EQ(data.GetNearestVoxel({35, 0, 0}, 1e9f), 4);
    // From x = 35 cell 4 is 31 away and still found; from 36 it is 32 away and is not, however
    // large the radius.
    EXPECT_EQ(data.GetNearestVoxel({36, 0, 0}, 1e9f), kNoCell);
}

TEST(VoxelSearch, ACornerCellFindsItsOnlyNeighbourFromAnyDirection) {
    VoxelData data({2, 2, 2});
    data.Blocks[2].active = true;
    // The direction only decides where the search starts, as all six find cell 2, the one active
    // neighbour.
    for (int direction = 0; direction < 6; ++direction) EXPECT_EQ(data.GetNeighbour(0, direction), 2);
    EXPECT_EQ(data.GetNeighbour(1, 0), kNoCell);
}

TEST(FragmentChoice, IsNearestFirstWithTheEarlierOfEquals) {
    const std::vector<Vec3> positions{{3, 0, 0}, {0, 1, 0}, {0, 0, 2}, {-1, 0, 0}};
    EXPECT_THAT(FragmentBuilder(positions, 3, Vec3(0)).GetFragments(), ElementsAre(1, 3, 2));
    // The distances are 3, 1, 2 and 1. Asking for five of four positions fills the last place with
    // -1.
    EXPECT_THAT(FragmentBuilder(positions, 5, Vec3(0)).GetFragments(), ElementsAre(1, 3, 2, 0, -1));
}

TEST(FragmentFile, KeepsEmptySlotsAndAllowsSignsAndWhiteSpace) {
    // Empty slots count, also the one after the last semicolon, so that later fragments keep their
    // index.
    EXPECT_EQ(ParseFragmentFile("1, +2\n;; ;3;", IVec3(2)), (FragmentCut{{1, 2}, {}, {}, {3}, {}}));
    EXPECT_EQ(FragmentFilePath("a.vox/b.vox", 2), "a_2.txt/b_2.txt");
}

TEST(FragmentFile, RefusesAnythingElse) {
    using Cubeloom::Exceptions::InvalidDataException;
    // Eight cells are numbered 0 to 7, so 8 is too high. White space after the last semicolon is
    // refused, though a blank slot between two semicolons passes above.
    for (const char* text : {"1;\n", "1,,2", "1.0", "8", "-1", "+-0", "99999999999", "  "}) {
        EXPECT_THROW(ParseFragmentFile(text, IVec3(2)), InvalidDataException) << text;
    }
    EXPECT_THROW(ParseFragmentFile(std::string(100'000, ';'), IVec3(2)), InvalidDataException);
    // Both cells exist, as 256 * 256 * 256 - 1 = 16777215, so this is not refused for its numbers;
    // each fragment spans the grid from corner to corner.
    EXPECT_THROW(ParseFragmentFile("0,16777215;0,16777215;0,16777215", IVec3(256)), InvalidDataException);
}

TEST(SphereCutting, TakesEveryCellOnceAroundTheSeedsOfAPlainScan) {
    constexpr float kRadius = 2.3f;
    VoxelData left = NoisyGrid({9, 8, 7}, 0.6f);
    for (const std::vector<int>& fragment : CutIntoSpheres(left, [] { return kRadius; })) {
        std::vector<int> active, inside;
        for (int cell = 0; cell < std::ssize(left.Blocks); ++cell) {
            if (left.Blocks[cell].active) active.push_back(cell);
        }
        // The seed is not a true minimum: the scan moves on to a cell as soon as any one of its
        // coordinates is below the seed's, so the order of the scan matters.
        IVec3 seed = To3D(active.at(0), left.Size);
        for (const int cell : active) {
            if (glm::any(glm::lessThan(To3D(cell, left.Size), seed))) seed = To3D(cell, left.Size);
        }
        for (const int cell : active) {
            if (glm::distance(Vec3(To3D(cell, left.Size)), Vec3(seed)) <= kRadius) inside.push_back(cell);
        }
        ASSERT_EQ(fragment, inside);
        // Removing the cells makes the next sphere start from what is left, and a cell used twice
        // would fail the comparison.
        for (const int cell : fragment) left.Blocks[cell].active = false;
    }
    EXPECT_EQ(left.CountActive(), 0);
}

}  // namespace
