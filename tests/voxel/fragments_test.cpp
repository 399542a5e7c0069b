/*
 * Impacts on small objects release prepared fragments, and the tests follow those from the choice
 * of cells through tumbling, flight and reset. Fragments come from a text file beside the model
 * or, without one, from cutting the grid into spheres. Most counts follow from the impact's
 * strength times collisionStrength, which gives the budget of cells, and from its radius. Several
 * tests let impacts overlap with each other or with a collapse and then require the mesh and the
 * grid to agree again. The last ones cover ramming and sounds.
 */
#include "voxel/sound_manager.h"
#include "voxel/voxel_collider.h"
#include "voxel/voxel_scene.h"

namespace {

using namespace Shardwork;
using testing::ElementsAre;
using testing::HasSubstr;

class VoxelFragments : public VoxelScene {
protected:
    /// A slab of 6 by 6 in which every cell is a fragment.
    VoxelObject& LoadSlab(std::string_view settings = R"("isResetable": true, "pivotType": "Center")") {
        // The file reads "0;1;2" and so on up to 35, so the index of a fragment is also the number
        // of its cell.
        std::string text = "0";
        for (int cell = 1; cell < 36; ++cell) text += fmt::format(";{}", cell);
        Write("hut_0.txt", text);
        return Load(Solid(6, 6, 1), settings);
    }
};

TEST_F(VoxelFragments, ACarImpactReleasesTheSeventeenNearestWhereTheirCellsWere) {
    VoxelObject& hut = LoadSlab();
    // The turn comes after loading, so fragments must be placed by where the object stands at the
    // impact, not where it was built.
    hut.Self().SetEuler({0, 30, 0});
    // The fragments already exist in fragmentsT, but a search must not find them before an impact
    // releases them.
    EXPECT_TRUE(FindComponents<VoxelFragment>().empty());
    hut.AddDestruction(2, CellPoint(hut, kZero), kUp);
    Frames(1);
    EXPECT_EQ(FindComponents<VoxelFragment>().size(), 17u);
    EXPECT_EQ(hut.GetVoxelCount(), 19);
    // Cell 7 of a slab 6 wide lies at x = 7 % 6 = 1 and y = 7 / 6 = 1.
    const Object& fragment = hut.fragmentsT[7]->Self();
    EXPECT_FALSE(fragment.Parent());
    EXPECT_TRUE(Near(fragment.Position(), CellPoint(hut, {1, 1, 0})));
    EXPECT_LT(AngleBetween(fragment.Child(0).Rotation(), hut.meshFiler->Self().Rotation()), 0.1f);
    EXPECT_EQ(hut.fragmentsT[7]->length, IVec3(2));
}

TEST_F(VoxelFragments, WithoutTheJobTheBudgetCountsCellsWithinTheRadius) {
    VoxelObject& hut = LoadSlab(R"("useJobFragmentation": false, "collisionStrength": 2.5)");
    // The budget is 2 * 2.5 = 5, but only cells (0, 0), (1, 0) and (0, 1) lie within 1.1 of the
    // corner, so 36 - 3 = 33 remain.
    hut.AddDestruction(2, CellPoint(hut, kZero), kUp, 1.1f);
    EXPECT_EQ(hut.GetVoxelCount(), 33);
    // Without the small radius the whole budget is spent, on cells that are still there: 33 - 5 =
    // 28.
    hut.AddDestruction(2, CellPoint(hut, kZero), kUp);
    EXPECT_EQ(hut.GetVoxelCount(), 28);
}

TEST_F(VoxelFragments, WithoutAFileTheObjectCutsItselfIntoSpheres) {
    const VoxelObject& hut = Load(Solid(8, 8, 8));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("No Fragment File found")));
    std::size_t cells = 0;
    // The spheres together must hold as many cells as the grid, 8 * 8 * 8 = 512.
    for (const auto& fragment : hut.fragmentsT) cells += fragment->fragment.size();
    EXPECT_EQ(cells, 512u);
}

TEST_F(VoxelFragments, TheMeshCatchesUpAfterSoManyImpactsThatSomeGiveUp) {
    VoxelObject& hut = LoadSlab(R"("collisionStrength": 2, "collapse": true, "loadingTime": 0)");
    int finished = 0;
    hut.onDestruction.Subscribe(&hut, [&](Vec3, float) { ++finished; });
    // One impact for each cell of the lower three rows, all begun before a frame passes.
    for (int i = 0; i < 18; ++i) hut.AddDestruction(2, CellPoint(hut, Vec3(i % 6, i / 6, 0)), kZero);
    Frames(20);
    EXPECT_EQ(finished, 11);
    // The seven impacts that gave up must be counted down as well as the eleven that finished.
    EXPECT_EQ(hut.destructionCount, 0);
    EXPECT_LT(hut.GetVoxelCount(), 36);
    EXPECT_TRUE(MeshMatchesGrid(hut));
}

TEST_F(VoxelFragments, AnImpactWhoseChoiceIsPendingOutlastsACollapse) {
    Write("hut_0.txt", "3;0;9");
    VoxelObject& hut = Load(Solid(10, 1, 1), R"("collisionStrength": 2, "collapse": true)");
    hut.AddDestruction(2, CellPoint(hut, {3, 0, 0}), kZero);
    Frames(2);  // The search has begun, and is applied in the next frame.
    hut.AddDestruction(2, CellPoint(hut, {9, 0, 0}), kZero);
    Frames(5);
    EXPECT_TRUE(FindObject("Hut Fragment Collapsed"));
    // Without cell 3 the row splits into 0 to 2 and 4 to 9. The smaller side goes, and the second
    // impact takes cell 9, so cells 4 to 8 remain.
    EXPECT_EQ(hut.GetVoxelCount(), 5);
    EXPECT_TRUE(MeshMatchesGrid(hut));
}

TEST_F(VoxelFragments, AFragmentWhoseCellsFellWithACollapseGoesWithThem) {
    Write("hut_0.txt", "3;0,1,2;4,5,6,7,8,9");
    VoxelObject& hut =
        Load(Solid(10, 1, 1), R"("useJobFragmentation": false, "collisionStrength": 0.5, "collapse": true)");
    // A budget of 2 * 0.5 = 1 and a radius of 0.5 take cell 3 alone, which cuts cells 0 to 2, the
    // whole of fragment 1, off from the larger rest.
    hut.AddDestruction(2, CellPoint(hut, {3, 0, 0}), kZero, 0.5f);
    Frames(4);
    ASSERT_TRUE(FindObject("Hut Fragment Collapsed"));
    EXPECT_FALSE(hut.fragmentsT[1]) << "it would show the fallen cells a second time";
    EXPECT_TRUE(hut.fragmentsT[2]);
    // Cell 1 has fallen already, so an impact there must find nothing to release.
    hut.AddDestruction(2, CellPoint(hut, {1, 0, 0}), kZero, 2);
    EXPECT_EQ(std::ranges::count_if(FindComponents<VoxelFragment>(),
                                    [](auto* fragment) { return fragment->Self().IsActive(); }),
              1)
        << "only the first impact's fragment is loose";
}

TEST_F(VoxelFragments, TheyTumbleAndThenFollowTheTargetIn) {
    VoxelObject& hut = LoadSlab();
    // The target is static and so shared by all fragments; the test without a target relies on it
    // being empty again by then.
    VoxelFragment::target = SpawnJson(R"({"position": [90, 0, 0]})");
    hut.AddDestruction(2, CellPoint(hut, kZero), kUp);
    const Ref<VoxelFragment> fragment = hut.fragmentsT[0];
    Run(2.45f);
    EXPECT_FALSE(fragment->movingToPlayer);
    // The target changes sides just before the flight begins, so a fragment that flew to the old
    // position would end up at a positive x.
    VoxelFragment::target->SetPosition({-90, 0, 0});
    Frames(7);
    EXPECT_LT(fragment->Self().Position().x, -15);
    Run(0.1f);
    EXPECT_FALSE(fragment);
}

TEST_F(VoxelFragments, WithoutATargetTheyVanishAfterTheirTumble) {
    VoxelObject& hut = LoadSlab();
    hut.AddDestruction(2, kZero, kUp);
    Run(2.6f);
    EXPECT_TRUE(FindComponents<VoxelFragment>().empty());
}

TEST_F(VoxelFragments, AResetInMidFlightReturnsThemToWhereTheyWereBuilt) {
    VoxelObject& hut = LoadSlab();
    VoxelFragment::target = SpawnJson(R"({"position": [90, 0, 0]})");
    const Ref<VoxelFragment> fragment = hut.fragmentsT[0];
    const Vec3 built = fragment->Self().Position();
    hut.AddDestruction(2, built, kUp);
    Run(2.55f);
    ASSERT_TRUE(fragment->movingToPlayer);
    hut.ResetModel(true);
    // Three seconds are longer than a whole tumble and flight, so a movement that outlived the
    // reset would show in the checks below.
    Run(3);
    EXPECT_FALSE(fragment->Self().IsActive());
    EXPECT_TRUE(Near(fragment->Self().Position(), built));
    EXPECT_EQ(hut.GetVoxelCount(), 36);
}

TEST_F(VoxelFragments, ABigObjectYieldsOnlyToALevelOfElevenAndCountsOnceAContact) {
    VoxelObject& hut = LoadSlab(R"("collisionStrength": 2, "pivotType": "Center")");
    int rams = 0;
    VoxelCollider::rammed.Subscribe(&hut, [&] { ++rams; });
    // Level 0 stands for a car without a Rammer. Level 11 has to come last, because the same slab
    // serves all three cars and the weaker ones must find it whole.
    for (const int level : {0, 10, 11}) {
        Object& car =
            SpawnJson(R"({"position": [0, 1.2, 0], "body": {}, "collider": {"size": [3, 1, 3]}, "VoxelCollider": {}})");
        if (level > 0) car.Add<Rammer>().level = level;
        Run(0.3f);
        EXPECT_EQ(hut.GetVoxelCount() < 36, level == 11) << level;
        car.Destroy();
        Frames(1);
    }
    // The car touches the slab for many frames, yet the ram is reported once.
    EXPECT_EQ(rams, 1);
}

TEST_F(VoxelFragments, SoundsStackUnlessToldAndEndWithTheirClipOrTheirOwner) {
    SpawnJson(R"({"Voxel.SoundManager": {"sounds": [{"name": "Destruction1", "clip": "sounds/effects/crumble",
                                                     "group": "car_attack/rubble_mix"},
                                                    {"name": "Hum", "clip": "sounds/vehicles/car", "loop": true}]}})");
    SoundManager& manager = *SoundManager::instance;
    VoxelObject& hut = LoadSlab();
    hut.destructionSS->collisionClip = {"Destruction1"};
    hut.AddDestruction(2, kZero, kUp);
    hut.AddDestruction(2, kZero, kUp);
    // With false as its last argument, Play adds no third source to the two that the impacts
    // started.
    manager.Play("Destruction1", "Game", false);
    ASSERT_EQ(manager.sounds[0].source.size(), 2u);
    EXPECT_FLOAT_EQ(manager.sounds[0].source[0]->volume, 0.085f) << "a tenth, through a group at 0.85";

    manager.Play("Hum", "Car");
    // "Car" started the hum, so a stop on behalf of "Game" must leave it playing.
    manager.Stop("Hum", "Game");
    // Long enough for the rubble clip to end, while the looping hum goes on.
    Run(5);
    EXPECT_FALSE(manager.IsPlaying("Destruction1"));
    EXPECT_TRUE(manager.IsPlayingArray({"Destruction1", "Hum"}));
    // One playing name is enough for a yes, but an unknown name gives a warning and a no, even
    // with the hum playing.
    EXPECT_FALSE(manager.IsPlayingArray({"Nothing", "Hum"}));
    EXPECT_THAT(warnings, ElementsAre("Sound whit name Nothing not found!"));
    manager.Stop("Hum", "Car");
    EXPECT_FALSE(manager.IsPlaying("Hum"));
}

}  // namespace
