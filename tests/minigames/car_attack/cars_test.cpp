/*
 * Plays the car-eating match by dragging the player's car and ramming cars into each other: who
 * eats whom, how a bite slows time and raises the level, and how buildings break into fragments
 * and coins. Tests call Begin to get a running match, while the first one stops at Enter to look
 * at the waiting state. Levels and positions are set directly where a rule needs a certain
 * pairing. The last test leaves the match aside and moves a walker past a tile manager.
 */
#include "engine/render/camera.h"
#include "minigames/car_attack/building.h"
#include "minigames/car_attack/effects.h"
#include "minigames/car_attack/match_fixture.h"
#include "support/service_log.h"
#include "voxel/voxel_pieces.h"

namespace {

using namespace CarAttack;

TEST_F(CarAttackTest, NothingDrivesOrEatsBeforeTheStart) {
    Enter();
    const Vec3 player = Player().Self().Position(), rival = Rival("Duke").Self().Position();
    Drag({0, 200}, 1);
    EXPECT_TRUE(Near(Player().Self().Position(), player));
    EXPECT_TRUE(Near(Rival("Duke").Self().Position(), rival));
    Ram(Rival("Duke"), Player());
    EXPECT_EQ(State(), MatchState::Waiting);
    // The timer still shows its full 20, so neither the drag nor the ramming has started the
    // match.
    EXPECT_EQ(TextOf("timerText"), "20");
}

TEST_F(CarAttackTest, OnlyADragBeyondTheThresholdDrivesAndTheWallEndsIt) {
    Begin();
    const Vec3 start = Player().Self().Position();
    // A drag of 8 does not move the car and one of 12 does, so the threshold lies between them.
    Drag({0, -8}, 0.5f);
    EXPECT_TRUE(Near(Player().Self().Position(), start));
    Drag({0, -12}, 4);
    EXPECT_NEAR(Player().Self().Position().z, -55, 1.5f);
}

TEST_F(CarAttackTest, TheHigherOfTwoRivalsEatsAtOnceAndEqualsIgnoreEachOther) {
    Begin();
    // A Ref turns false once its car is destroyed, which is how the checks below tell who was
    // eaten.
    const Ref<AiCar> pip = Rival("Pip"), otto = Rival("Otto"), mabel = Rival("Mabel");
    Ram(*pip, *otto);
    EXPECT_TRUE(pip && otto);

    const Vec3 size = Rival("Duke").Self().LocalScale();
    Ram(*mabel, Rival("Duke"));
    EXPECT_FALSE(mabel);
    // The level rises at once, but the car keeps its size for now; within 4 s it has grown by 0.1
    // on each axis.
    EXPECT_EQ(Rival("Duke").level, 8);
    EXPECT_EQ(Rival("Duke").Self().LocalScale(), size);
    driver->Wait(4);
    EXPECT_TRUE(Near(Rival("Duke").Self().LocalScale(), size + 0.1f));
}

TEST_F(CarAttackTest, ABiteSlowsTimeOnceAndRaisesThePlayersLevelLater) {
    Begin();
    const VirtualCamera& camera = FindObject("virtualCamera")->Require<VirtualCamera>();
    const float height = camera.followOffset.y;
    const double bitten = Time::Now();
    Ram(Rival("Pip"), Player());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    driver->Wait(1);
    Ram(Rival("Otto"), Player());
    // The slowdown of the first bite is over by now. Had the second one restarted it, time would
    // still run at 0.2 here, 0.55 s after that bite.
    driver->Wait(0.55f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "a second bite does not lengthen it";
    EXPECT_LT(Camera::Main()->lens.fieldOfView, 55);

    driver->Until([] { return Player().level > 3; }, 5, "the next level");
    EXPECT_NEAR(Time::Now() - bitten, 2.5, 0.08);
    EXPECT_TRUE(FindObject("level_up"));
    driver->Wait(1.5f);
    // Both bites have counted by now, the second one later than the first.
    EXPECT_EQ(Player().level, 5);
    EXPECT_GT(camera.followOffset.y, height);
    EXPECT_FLOAT_EQ(Camera::Main()->lens.fieldOfView, 60);
    EXPECT_EQ(FindObject("_carObj")->Parent(), &Player().Self());
}

TEST_F(CarAttackTest, AnEqualLevelLosesAndTheMatchStartsOver) {
    Begin();
    const Ref<AiCar> pip = Rival("Pip");
    // On equal levels two rivals ignore each other, but the player loses to a rival; the rival
    // stays.
    pip->level = Player().level;
    Ram(*pip, Player());
    EXPECT_EQ(State(), MatchState::Lost);
    EXPECT_TRUE(pip);
    EXPECT_TRUE(FindObject("_gameOverText"));
    driver->Until("startButton", 3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Preferences::GetInt("LifeTimeScore"), 0);
}

TEST_F(CarAttackTest, EachContactWithASmallBuildingBitesItAndGrowsThePlayerUntilItsCoinsAreDrawnIn) {
    Begin();
    const std::vector<Building*> buildings = FindComponents<Building>();
    // Picks the building nearest to this spot, comparing them by their distance to it.
    const Building& cottage = **std::ranges::min_element(buildings, {}, [](const Building* building) {
        return glm::distance(building->Self().Position(), Vec3(-9, 0, -43));
    });
    const int whole = cottage.voxels->GetVoxelCount();
    const Shardwork::VoxelObject& voxels = *cottage.voxels;
    Player().Self().SetPosition({-9, 0, -50});
    // The finger is held by hand rather than by Drag, which runs for a set time: the car must be
    // let go as soon as the first bite shows, or it could reach the building a second time.
    driver->Press(Playtest::Driver::At(0.5f, 0.4f));
    driver->Move(Playtest::Driver::At(0.5f, 0.4f) + Vec2(0, 200));
    driver->Until([&] { return voxels.GetVoxelCount() < whole; }, 1, "a bite");
    driver->Release();
    ASSERT_TRUE(cottage.IsStanding()) << "the first contact takes a bite, not the whole building";
    EXPECT_LT(voxels.GetVoxelCount(), whole);
    EXPECT_THAT(ServiceLog::Vibrations(), testing::Contains(100));

    // The fragments of a bite keep the building's scale and leave with the impulse of their release alone.
    const auto released = std::ranges::find_if(
        voxels.fragmentsT, [](const auto& fragment) { return fragment && fragment->Self().IsActive(); });
    ASSERT_NE(released, voxels.fragmentsT.end());
    const Object& fragment = (*released)->Self();
    EXPECT_FLOAT_EQ(fragment.LocalScale().x, voxels.objectScale);
    EXPECT_EQ(fragment.layer, kDebrisLayer);
    EXPECT_NEAR(fragment.Require<Body>().Velocity().y, 0, 0.5f);

    // The same push again makes the second contact, which brings the building down and leaves
    // coins.
    Drag({0, 200}, 0.4f);
    EXPECT_FALSE(cottage.IsStanding()) << "a second contact takes the rest";
    EXPECT_TRUE(FindObject("coin"));
    // Gives the coins and fragments time to reach the player; the level and the empty scene are
    // checked after that.
    driver->Wait(3.2f);
    EXPECT_EQ(Player().level, 5);
    EXPECT_FALSE(FindObject("coin"));
    EXPECT_TRUE(std::ranges::none_of(FindComponents<Shardwork::VoxelFragment>(), [](const auto* piece) {
        return piece->Self().IsActive();
    })) << "every fragment that was let go has flown into the player";
}

TEST_F(CarAttackTest, ABigBuildingStopsACarBelowLevelElevenAndYieldsToOneThatHasIt) {
    Begin();
    // Rivals could eat the player or run into the hall during the drives, so they are removed
    // first.
    FindObject("Rivals")->Destroy();
    const Building& hall = FindObject("town_hall")->Require<Building>();
    const int whole = hall.voxels->GetVoxelCount();
    // Level 10 has to go first, because the second pass damages the hall and its first check needs
    // it whole.
    for (const int level : {10, 11}) {
        Player().level = level;
        Player().Self().SetPosition({13, 0, 28});
        Drag({-20, 200}, 1.5f);
        EXPECT_EQ(hall.IsStanding() && hall.voxels->GetVoxelCount() == whole, level == 10);
        // From z 28 the car drives towards the hall; at level 10 it is held below 35, and at 11 it
        // gets through.
        EXPECT_EQ(Player().Self().Position().z < 35, level == 10);
    }
    EXPECT_TRUE(!hall.IsStanding() || hall.voxels->GetVoxelCount() < whole / 3) << "two bites take most of it";
}

TEST_F(CarAttackTest, TilesAreMovedOnRatherThanMadeAgain) {
    Start("JandorScene");
    // The path "." makes the walker its own player, so moving it is what shifts the tiles.
    Object& walker =
        Spawn(Data::Parse(R"({"TileManager": {"_tilePrefabs": ["car_attack/town/far_woods"], "_player": "."}})"));
    const auto tilesWithWalkerAt = [&](float x) {
        walker.SetPosition({x, 0, 0});
        // The manager needs some frames to notice the new position before the tiles are read.
        driver->Wait(0.1f);
        std::vector<float> xs;
        for (const Object* root : RootObjects()) {
            if (root->name == "far_woods") xs.push_back(root->Position().x);
        }
        return xs;
    };
    EXPECT_THAT(tilesWithWalkerAt(0), testing::ElementsAre(0, 205, 0, 205, 0));
    // One step to x 1 sends the first tile from 0 to 1025, five times 205, and the other four
    // stay. Going back to -616 returns that same entry to 0. The list keeps its five entries and
    // their order, as it would not if tiles were added.
    EXPECT_THAT(tilesWithWalkerAt(1), testing::ElementsAre(1025, 205, 0, 205, 0));
    EXPECT_THAT(tilesWithWalkerAt(-616), testing::ElementsAre(0, 205, 0, 205, 0));
}

}  // namespace
