/*
 * A small hut is baked from recipe text and read back through the same reader and grid conversion
 * that the game uses, so the baker and the reader are tested against each other. The fragment file
 * that is baked with it must then cover the grid exactly, and faulty parts must be reported by
 * number.
 */
#include <gmock/gmock.h>

#include "bake/voxel/building.h"
#include "voxel/grid/fragment_cuts.h"
#include "voxel/reader/cubeloom.h"
#include "voxel/reader/streaming_assets.h"

namespace {

using namespace Shardwork;

Bake::Outputs BakeHut(const std::string& parts) {
    return Bake::BakeBuilding(
        R"({"name": "Hut", "size": [4, 3, 2], "brick": 2, "colors": {"wall": "#102030", "door": "#ff0000"}, "parts": [)" +
        parts + "]}");
}

TEST(BuildingRecipe, BakesToFilesThatTheGameReadsBack) {
    const auto files = BakeHut(R"({"box": [0, 0, 0, 1, 2, 2], "fill": "wall", "repeat": [[2, 3, 0, 0]]},
                                  {"box": [0, 1, 0, 4, 1, 1], "paint": "door"})");
    const auto file = Cubeloom::Read(Cubeloom::AsBytes(files.at(0).bytes));
    VoxelData data = VoxToVoxelData::GenerateVoxelData(file.Models.at(0));
    EXPECT_EQ(data.Size, IVec3(4, 2, 3));
    // The box holds 1 * 2 * 2 = 4 cells and is repeated at x = 3, which makes 8. The door's box
    // also spans x = 1 and 2, but paint fills no empty cell.
    EXPECT_EQ(data.CountActive(), 8);
    EXPECT_EQ(data.At({3, 1, 1}).color, (Color32{255, 0, 0})) << "the front is the file's last y";
    EXPECT_EQ(data.At({3, 0, 1}).color, (Color32{0x10, 0x20, 0x30}));

    for (const auto& cells : ParseFragmentFile(files.at(1).bytes, data.Size)) {
        // The exchange returns the old state, so a cell that is listed twice or is empty fails
        // here; the count below finds cells left out.
        for (const int cell : cells) EXPECT_TRUE(std::exchange(data.Blocks[cell].active, false));
    }
    EXPECT_EQ(data.CountActive(), 0);
}

TEST(BuildingRecipe, NamesThePartThatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": [3, 0, 0, 2, 1, 1], "fill": "wall"})", "part 1: it sticks out"},
        {R"({"box": [0, 0, 0, 1, 1, 1], "fill": "roof"})", "part 1: there is no colour \"roof\""},
        {R"({"cube": [0, 0, 0, 1, 1, 1], "fill": "wall"})", "part 1: it has no shape"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { BakeHut(bad.first); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(bad.second)));
    }
}

}  // namespace
