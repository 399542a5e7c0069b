/*
 * Files spelled out in memory go through the reader, which turns their chunks into models placed
 * by the node tree. The tests check positions, copies and chunks without a use, and then a long
 * table of faulty files, each with a part of the message it must give. Further tests cut a valid
 * file at every length, look up paths in the streaming assets and turn models into grids.
 */
#include <gmock/gmock.h>

#include "voxel/grid/voxel_data.h"
#include "voxel/reader/cubeloom.h"
#include "voxel/reader/streaming_assets.h"
#include "voxel/vox_bytes.h"

namespace {

using namespace Vox;
using Engine::Color32;
using Engine::Vec3;

// One voxel in the corner of a 4 by 4 by 4 model, so that its position shows the offset to the
// model's centre.
const std::string kCube = Block({4, 4, 4}, {Record(0, 0, 0)});

Cubeloom::VoxFile Read(const std::string& bytes) {
    return Cubeloom::Read(Cubeloom::AsBytes(bytes));
}

TEST(VoxReader, PlacesModelsByTheirChainOfTransforms) {
    // Two paths lead from the root to model 0: through node 2 the shifts add up to 7 + 3 = 10,
    // through node 4 only the root's 7 applies.
    const auto file = Read(File(kCube + Transform(0, 1, {{"_t", "7 0 0"}}) + Group(1, {2, 4}) +
                                Transform(2, 3, {{"_t", "3 0 0"}, {"_r", "4"}}, {{"_name", "shed"}}) + Shape(3, {0}) +
                                Transform(4, 5) + Shape(5, {0})));
    EXPECT_EQ(file.VersionNumber, 150);
    ASSERT_EQ(file.Models.size(), 2u);
    EXPECT_EQ(file.Models[0].ToString(), "Id: 0, Name: shed, Position: (10, 0, 0), Size: (4, 4, 4), Voxel Count: 1");
    // The model's position is its centre, so the voxel at 0 lies at 10 + 0 - 4 / 2 = 8 in x and at
    // -2 in y and z.
    EXPECT_EQ(file.Models[0].Voxels[0].GlobalPosition, Vec3(8, -2, -2));
    EXPECT_EQ(file.Models[0].Voxels[0].Color, (Color32{255, 128, 0, 255}));
    EXPECT_FALSE(file.Models[0].IsCopy);
    // The first use of a model is the original and a later one the copy, which here has no name of
    // its own.
    EXPECT_TRUE(file.Models[1].IsCopy);
    EXPECT_EQ(file.Models[1].Position, Vec3(7, 0, 0));
    EXPECT_FALSE(file.Models[1].Name);
}

TEST(VoxReader, KeepsWhatItDoesNotUseAndIgnoresTheMagicAndTrailingBytes) {
    const auto file = Read("junk" + File(kCube + Chunk("MATL", "abc")).substr(4) + "more");
    // Without nodes nothing is placed, so the file has no models although it holds one model's
    // chunks.
    EXPECT_TRUE(file.Models.empty());
    ASSERT_EQ(file.Chunks.size(), 4u);
    EXPECT_EQ(file.Chunks[2]->ToString(), "Id: MaterialNew, Content Length: 3, Children Length: 0");
    // Four bytes of id, two lengths of four and the content: 4 + 8 + 3 = 15.
    EXPECT_EQ(file.Chunks[2]->TotalBytes, 15u);

    const std::string sequence = Chunk("NOTE", "ab") + Chunk("LAYR", "", Chunk("IMAP", ""));
    const auto chunks = Cubeloom::ChunkFactory::GetChunks(Cubeloom::AsBytes(sequence));
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[1]->Type, Cubeloom::ChunkType::Layer);
    EXPECT_EQ(chunks[1]->Children.size(), 1u);
}

TEST(VoxReader, SaysWhatIsWrongWithABadFile) {
    std::string nested;
    // Each turn wraps the previous chunk as the child of a new one.
    for (int depth = 0; depth < 100; ++depth) nested = Chunk("NOTE", "", nested);
    // Each file is meant to fail for one reason only. The loop runs through the nodes 0, 1, 2, 3
    // and back to 0, and the thousand models of a thousand voxels come to a million voxels from a
    // short file.
    const std::pair<std::string, const char*> cases[] = {
        {"VOX " + Ints({150}), "data is empty!"},
        {File(Chunk("NOTE", "", Chunk("ABCD", ""))),
         "Could not resolve 'ABCD' to an internal chunk type. Has the file format changed?"},
        {File(Chunk("SIZE", Ints({1, 1, 1}))), "the number of SIZE chunks does not match"},
        {"VOX " + Ints({150}) + Chunk("MAIN", "", kCube), "no palette"},
        {File(Chunk("XYZI", Ints({0x7fffffff}))), "does not fit"},
        {File(Chunk("nGRP", Ints({1, 0, -1}))), "does not fit"},
        {File(nested), "nested too deeply"},
        {File(Block({1, 1, 1}, {Record(0, 0, 0, 0)}) + Show({0})), "colour index 0"},
        {File(kCube + Show({1})), "no model 1"},
        {File(Block({257, 1, 1}, {}) + Show({0})), "a side is 1 to 256"},
        {File(Block({1, 0, 1}, {}) + Show({0})), "a side is 1 to 256"},
        {File(Block({256, 256, 256}, {}) + Show({0, 0})), "cells"},
        {File(Block({256, 128, 1}, {}) + Show({0, 0})), "cells"},
        {File(Block({1, 1, 1}, std::vector(1000, Record(0, 0, 0))) + Show(std::vector(1000, 0))),
         "more models or voxels"},
        {File(Transform(0, 1) + Group(1, {2}) + Transform(2, 3) + Group(3, {0})), "loops"},
        {File(Transform(0, 1) + Group(0, {})), "two nodes have the id 0"},
        {File(Chunk("nTRN", Ints({0, 0, 1, -1, 0, 0}))), "no frame"},
        {File(Transform(0, 1, {{"_t", "1 2"}})), "translation"},
        {File(Transform(0, 1, {{"_r", "256"}})), "rotation"},
        {File(Transform(0, 1, {{"a", "1"}, {"a", "2"}})), "given twice"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Read(bad.first); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(bad.second)));
    }
}

TEST(VoxReader, TakesAFileWhoseModelsFillTheirShareOfCells) {
    // Two models of 256 * 64 = 16384 cells pass, where two of 256 * 128 = 32768 are refused above.
    const auto file = Read(File(Block({256, 64, 1}, {}) + Show({0, 0})));
    EXPECT_EQ(file.Models.size(), 2u);
}

TEST(VoxReader, RefusesAFileCutOffAnywhere) {
    const std::string whole = File(kCube + Show({0}));
    // The loop stops one byte short of the whole file, so each cut leaves some length that is not
    // fulfilled.
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_ANY_THROW(Read(whole.substr(0, length)));
}

TEST(VoxReader, PathsStayInsideTheStreamingAssets) {
    using namespace Cubeloom::StreamingAssets;
    EXPECT_TRUE(FileExists("buildings/cottage.vox"));
    // A path is judged by where it ends: the second one starts in a real folder and still climbs
    // out.
    for (const char* path : {"../palette.json", "buildings/../../palette.json", "/etc/passwd"}) {
        EXPECT_FALSE(FileExists(path)) << path;
        EXPECT_ANY_THROW(ReadAll(path)) << path;
    }
}

TEST(VoxelGrid, TheLaterVoxelColoursTheCellAndOneOutsideFails) {
    using Shardwork::VoxToVoxelData::GenerateVoxelData;
    const auto file = Read(File(Block({2, 3, 4}, {Record(1, 2, 3, 1), Record(1, 2, 3, 2)}) +
                                Block({2, 2, 2}, {Record(0, 2, 0)}) + Show({0, 1})));
    const auto data = GenerateVoxelData(file.Models[0]);
    EXPECT_EQ(data.CountActive(), 1);
    // Cell (1, 2, 3) of a 2 by 3 by 4 grid has the number 1 + 2 * 2 + 3 * 6 = 23. The palette
    // entry has an alpha of 0, yet the colour comes out opaque.
    EXPECT_EQ(data.Blocks[23].color, (Color32{200, 100, 50, 255}));
    // Reading accepts a voxel at y = 2 in a model 2 high; the conversion to a grid is what refuses
    // it.
    EXPECT_THROW(GenerateVoxelData(file.Models[1]), std::out_of_range);
}

}  // namespace
