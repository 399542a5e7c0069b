/*
 * Whole voxel objects are loaded from files written by the tests, struck, and run for a few
 * frames. Loading covers further models, pivots, faulty files and requests that answer later;
 * impacts cover each way of removing voxels, collapse, reset and the end of an object. The grid
 * changes before its mesh does, so tests let frames pass before they ask whether the two match.
 */
#include "voxel/voxel_scene.h"

namespace {

using namespace Shardwork;
using testing::ElementsAre;
using testing::HasSubstr;

using VoxelLoading = VoxelScene;
using VoxelImpact = VoxelScene;

constexpr std::string_view kPassive = R"("destructionType": "PassiveVoxelRemoval")";

std::string Passive(std::string_view more) {
    return fmt::format("{}, {}", kPassive, more);
}

TEST_F(VoxelLoading, FurtherModelsBecomeSiblingsWithGridsOfTheirOwn) {
    // The list places model 0, then 1, then 0 again, so "Hut 2" shows the second model and "Hut 3"
    // another copy of the first.
    const VoxelObject& hut = Load(Solid(2, 2, 2) + Solid(3, 1, 1), Passive(R"("objectScale": 0.4)"), {0, 1, 0});
    const auto& second = FindObject("Hut 2")->Require<VoxelObject>();
    EXPECT_EQ(hut.GetVoxelCount(), 8);
    EXPECT_EQ(second.GetVoxelCount(), 3);
    EXPECT_EQ(second.meshFiler->Self().name, "VoxelModel 1");
    EXPECT_EQ(second.voxelSize, VoxelSize::Big);
    EXPECT_TRUE(MeshMatchesGrid(FindObject("Hut 3")->Require<VoxelObject>()));
}

TEST_F(VoxelLoading, ThePivotPutsTheMeshAroundTheOriginWithItsZUp) {
    const VoxelObject& hut = Load(Solid(2, 4, 6), Passive(R"("pivotType": "Center", "objectScale": 0.25)"));
    EXPECT_EQ(hut.voxelSize, VoxelSize::Small);
    // Half of each side times 0.25 gives 0.25, 0.5 and 0.75 for the file's x, y and z; its z
    // becomes the height, so the last two change places.
    EXPECT_TRUE(Near(hut.meshFiler->WorldBounds().max, {0.25f, 0.75f, 0.5f}));
    EXPECT_TRUE(Near(hut.meshFiler->WorldBounds().Center(), kZero));
}

TEST_F(VoxelLoading, ABadFileLogsOneErrorAndLeavesTheObjectEmpty) {
    // The file stays for all three cases, but only the last model is sound enough for its faulty
    // second slot, fragment 1 when counted from 0, to be the error.
    Write("hut_0.txt", "0;\n");
    const std::pair<std::string, const char*> cases[] = {
        {Vox::Chunk("ABCD", ""), "Could not resolve"},
        {Vox::Block({1, 1, 1}, {Vox::Record(1, 0, 0)}), "Error sorting Voxel Array!"},
        {Solid(2, 2, 2), "hut_0.txt: fragment 1"},
    };
    for (const auto& [block, message] : cases) {
        VoxelObject& hut = Load(block);
        // An impact on an object that failed to load must neither add a second error nor create
        // anything.
        hut.AddDestruction(2, kZero, kUp);
        Frames(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(hut.Self().ChildCount(), 0);
    }
}

TEST_F(VoxelLoading, AMissingFileOrSoundManagerIsAWarning) {
    SpawnJson(R"({"VoxelObject": {"path": "../palette.json"}})");
    SpawnJson(R"({"VoxelObject": {"path": "buildings/cottage.vox", "destructible": true}})");
    Frames(2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("../palette.json not found!"), HasSubstr("no Sound Manager")));
}

TEST_F(VoxelLoading, RequestsAnswerOnALaterFrameAndAFragmentFileFinishesTheModel) {
    VoxelObject& hut = Load(Solid(2, 2, 2), Passive(R"("createCollider": false)"));
    // The cell is cleared behind the object's back, so its mesh is out of date until the model is
    // finished again.
    hut.data.Blocks[0] = {};
    std::vector<std::string> answers;
    const auto model = [&](const Cubeloom::VoxFile& file) { answers.push_back(file.Models.at(0).Name.value()); };
    Scheduler::Start(&hut, hut.LoadAsset("buildings/cottage.vox", model));
    // The file does not exist: the error is logged, and the callback runs all the same.
    Scheduler::Start(&hut, hut.ProcessWebGLFragments("none.txt", {}, [&] { answers.emplace_back("none"); }));
    EXPECT_TRUE(answers.empty());
    Frames(1);
    EXPECT_THAT(answers, ElementsAre("Cottage", "none"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error loading web request")));
    Frames(2);
    EXPECT_TRUE(MeshMatchesGrid(hut)) << "the model was finished with the grid as it stands";
}

TEST_F(VoxelImpact, RemovesItsBudgetNearestFirstAndReportsTheShare) {
    VoxelObject& hut =
        Load(Solid(10, 10, 6), Passive(R"("destroyDestructionPercentage": true, "generationType": "Fast")"));
    float share = 0;
    hut.onDestructionPercentage.Subscribe(&hut, [&](Vec3, float, float gone) { share = gone; });
    hut.AddDestruction(0.35f, CellPoint(hut, kZero), kUp);
    hut.AddDestruction(2, CellPoint(hut, {-20, 0, 0}), kUp);
    EXPECT_EQ(hut.GetVoxelCount(), 600) << "too weak, and too far";

    hut.AddDestruction(2, CellPoint(hut, kZero), kUp);
    Frames(4);
    // The impact takes 60 of the 600 voxels, and 60 / 600 = 0.1.
    EXPECT_NEAR(share, 0.1f, 1e-5f);
    // From the corner this cell is about 3.5 away and the next one 5, so the first goes and the
    // second stays, though it lies on an edge.
    EXPECT_FALSE(hut.data.At({2, 2, 2}).active);
    EXPECT_TRUE(hut.data.At({5, 0, 0}).active);
    EXPECT_TRUE(MeshMatchesGrid(hut));
}

TEST_F(VoxelImpact, CubesShowOnlyWithTheNewMeshAndFlyAlongTheNormal) {
    VoxelObject& hut = Load(
        Solid(5, 5, 4), R"("destructionType": "ActiveVoxelRemoval", "collisionStrength": 1, "createCollider": false)");
    hut.AddDestruction(1, CellPoint(hut, kZero), -kRight);
    // Until the new mesh is shown the old one still contains the voxel, and a cube would show it
    // twice.
    EXPECT_FALSE(FindObject("Cube"));
    Frames(2);
    EXPECT_TRUE(MeshMatchesGrid(hut));
    const Body& cube = FindObject("Cube")->Require<Body>();
    EXPECT_FLOAT_EQ(cube.mass, 0.1f);
    EXPECT_TRUE(Near(cube.Velocity(), -kRight));
}

TEST_F(VoxelImpact, EachPieceCostsItsSizePlusOneAndAResetClearsThem) {
    VoxelObject& hut = Load(Solid(20, 1, 1), R"("destructionType": "FragmentationRemoval", "collisionStrength": 5,
        "relativeSize": true, "relativeFragmentScale": 1.25, "isResetable": true)");
    hut.AddDestruction(2, CellPoint(hut, kZero), kUp);  // Pieces of 2, as 2.5 rounds to even, from a budget of 10.
    Frames(8);
    // Each piece of 2 costs 3, so the budget runs 10, 7, 4, 1, and the last 1 still buys a fourth
    // piece. Four pieces of 2 leave 20 - 8 = 12 voxels.
    EXPECT_EQ(FindComponents<VoxelStruct>().size(), 4u);
    EXPECT_EQ(hut.GetVoxelCount(), 12);
    hut.ResetModel(true);
    Frames(2);
    EXPECT_FALSE(FindObject("Hut Fragment"));
    EXPECT_EQ(hut.GetVoxelCount(), 20);
    EXPECT_TRUE(MeshMatchesGrid(hut));
}

TEST_F(VoxelImpact, TheSmallerBodyFallsWhenTheLinkBetweenTwoIsCut) {
    VoxelObject& hut = Load(Solid(15, 1, 1), Passive(R"("collapse": true, "collisionStrength": 1, "totalMass": 30,
        "physicsOnCollapse": true, "collapsePhysicsLimit": 4)"));
    // A budget of 1 removes cell 10 alone and leaves a body of 10 cells and one of 4.
    hut.AddDestruction(1, CellPoint(hut, {10, 0, 0}), kUp);
    Frames(5);
    const Object* piece = FindObject("Hut Fragment Collapsed");
    ASSERT_TRUE(piece);
    // The mass is shared out by cells: 30 * 4 / 15 = 8.
    EXPECT_FLOAT_EQ(piece->Require<Body>().mass, 8);
    // The tolerance is wider here because the piece has already begun to fall.
    EXPECT_TRUE(Near(piece->Position(), CellPoint(hut, {11, 0, 0}), 0.05f));
    EXPECT_EQ(hut.GetVoxelCount(), 10);
    EXPECT_FALSE(hut.activeRb);
    EXPECT_TRUE(MeshMatchesGrid(hut));
}

TEST_F(VoxelImpact, TheLastVoxelTakesTheObjectWithIt) {
    // Held by a Ref, since the object is gone when the test asks about it.
    const Ref<VoxelObject> hut = Load(Solid(2, 2, 2), Passive(R"("collapse": true, "physicsOnCollision": true)"));
    int ends = 0;
    hut->onFullyDestructed.Subscribe(hut.Get(), [&] { ++ends; });
    hut->AddDestruction(2, kZero, kUp);
    Frames(4);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(hut);
}

TEST_F(VoxelImpact, HidingAnObjectInMidImpactDoesNotLeaveItsMeshBehind) {
    VoxelObject& hut = Load(Solid(10, 10, 6), kPassive);
    hut.AddDestruction(2, kZero, kUp);
    // The object is hidden before a frame has passed, so the impact's remaining work is
    // interrupted and must still be completed and counted down once it is shown again.
    hut.Self().Hide();
    Frames(2);
    hut.Self().Show();
    Frames(2);
    EXPECT_EQ(hut.destructionCount, 0);
    EXPECT_TRUE(MeshMatchesGrid(hut));
}

}  // namespace
