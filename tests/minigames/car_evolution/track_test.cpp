/*
 * Moves the real car through pieces of real levels and checks what each one sets off: gates, cash,
 * boosts, cobbles, paint and snow. DriveThrough does the moving in short steps with a frame after
 * each, so that the triggers meet the car as they would in play. Tests that place the car
 * themselves usually detach it from its parent first, so that the parent's motion no longer
 * carries it along. The camera tests raise the events instead.
 */
#include "engine/camera_rig/camera_brain.h"
#include "engine/path/bezier_path.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/car_evolution/car_evolution_fixture.h"
#include "minigames/car_evolution/car_visuals.h"
#include "minigames/car_evolution/drag_race.h"
#include "minigames/car_evolution/interface.h"

namespace {

using namespace CarEvolution;

class Track : public CarEvolutionTest {
protected:
    /// Drives the car's collider through a piece of the level, on the track.
    void DriveThrough(const Object& piece, float across = 0, bool fromNearBy = false) {
        Object& car = Runner().Self();
        // Near by means 3 units before the piece. Otherwise the car comes from wherever it stands
        // and meets everything in between.
        if (fromNearBy) car.SetPosition(piece.Position() + piece.Right() * across - piece.Forward() * 3.0f);
        const Vec3 start = car.Position();
        const Vec3 goal = piece.Position() + piece.Right() * across + piece.Forward() * 2.5f;
        // Steps of under a unit: a longer one is a jump, which crosses nothing.
        const int steps = static_cast<int>(glm::length(goal - start) / 0.8f) + 1;
        for (int step = 1; step <= steps; ++step) {
            car.SetPosition(Lerp(start, goal, static_cast<float>(step) / static_cast<float>(steps)));
            driver->Frame();
        }
    }
    static std::vector<Ref<Object>> All(std::string_view name) {
        // Holds references that turn empty when their object is destroyed, so a test can later
        // tell which pieces were taken.
        std::vector<Ref<Object>> found;
        for (Object* object : Game::Managers::LevelPrefabLoader::Instance()->currentLvlPrefab->Subtree()) {
            if (object->name == name) found.push_back(object);
        }
        return found;
    }
    static float Fov(std::string_view camera) { return FindObject(camera)->Require<VirtualCamera>().fieldOfView; }
};

TEST_F(Track, AGateShowsItsModelWithAPopAndShutsTheFirstGateOfItsPair) {
    Enter();
    auto& good = *FindComponent<GoodGates>();
    Runner().Self().SetParent(nullptr);
    // The bad gate's parent holds the pair, and 1.1 to its right the car meets the bad gate alone.
    DriveThrough(*FindComponent<BadGates>()->Self().Parent(), 1.1f);
    EXPECT_EQ(Cars().Shown(), 6);
    EXPECT_EQ(Runner().TouchSpeed(), 0.2f);
    EXPECT_FALSE(good.Self().Require<Collider>().IsEnabled()) << "the pair's first gate";
    EXPECT_TRUE(FindObject("hurtImage"));
    Cars().ActivateCar(0);
    EXPECT_EQ(Cars().Cars()[0]->LocalScale(), Vec3(0)) << "pops again";
    // Neither 7 nor -1 is a model, so both calls must leave model 0 shown and its pop running.
    Cars().ActivateCar(7);
    Cars().ActivateCar(-1);
    driver->Wait(0.5f);
    EXPECT_EQ(Cars().Shown(), 0);
    EXPECT_NEAR(Cars().Cars()[0]->LocalScale().x, 1, 1e-3f);
}

TEST_F(Track, CashCountsOneANoteIntoTheLevelsRewardAndTheSlot) {
    Enter();
    Runner().Self().SetParent(nullptr);
    const auto notes = All("cash");
    for (std::size_t note = 0; note < notes.size() && Game::Cash::i < 3; ++note) {
        // A note may already be gone, taken on the way through an earlier one.
        if (notes[note]) DriveThrough(*notes[note], 0, true);
    }
    driver->Frame();
    const auto taken = std::ranges::count_if(notes, [](const Ref<Object>& note) { return !note; });
    // At least 3, since the last drive may pick up more than one note.
    EXPECT_GE(taken, 3);
    EXPECT_EQ(Game::Cash::i, taken);
    EXPECT_EQ(Stored(kCoinCountKey), taken);
    EXPECT_EQ(TextOf("CurrencySlot"), std::to_string(taken));
}

TEST_F(Track, ANitrousTakenByAnythingButTheCarGoesWithoutABoost) {
    Enter();
    Object& bottle = *All("trigger").front()->Parent();
    Object& stone = Spawn(Data::Parse(R"({"body": {"kinematic": true}, "collider": {"radius": 0.5}})"));
    stone.SetPosition(bottle.Position() + Vec3(0, 1, -4));
    // Ten steps of 0.8 carry the stone 8 units, from 4 before the bottle to 4 past it.
    for (int frame = 0; frame < 10; ++frame) {
        stone.SetPosition(stone.Position() + Vec3(0, 0, 0.8f));
        driver->Frame();
    }
    EXPECT_TRUE(bottle.IsBeingDestroyed() || !FindObject("bottle"));
    EXPECT_FLOAT_EQ(Follower().TopSpeed(), 15);
}

TEST_F(Track, ASecondNitrousLeavesTheViewAsTheCameraHadItAtTheEnd) {
    Begin();
    driver->Wait(1.2f);  // the blend from the start is over
    Game::NOS::OnNOSCollection.Raise(2, 70, 1.5f);
    driver->Wait(1);
    // The second boost starts while the first still has the view widened. The camera must return
    // to its own 60 afterwards, not to the widened view it had at this moment.
    Game::NOS::OnNOSCollection.Raise(2, 70, 1.5f);
    driver->Wait(0.6f);
    EXPECT_NEAR(Fov("PlayerCam"), 70, 0.01f);
    driver->Wait(3);
    EXPECT_FLOAT_EQ(Fov("PlayerCam"), 60);
    EXPECT_FLOAT_EQ(Fov("DragCam"), 55) << "the drag camera's own boost returns to its own view";
}

TEST_F(Track, TheDragCameraFilmsFromTheStartLineToTheFinish) {
    Begin();
    const auto& brain = FindObject("Main Camera")->Require<CameraBrain>();
    EXPECT_EQ(&brain.Live()->Self(), FindObject("PlayerCam"));
    Game::DragRaceTrigger::OnDragRacePreparation.Raise([] {});
    // The camera brain changes over during a frame, so one has to pass between the event and the
    // check.
    driver->Frame();
    EXPECT_EQ(&brain.Live()->Self(), FindObject("DragCam"));
    EXPECT_TRUE(brain.IsBlending());
    Game::DragLineTrigger::OnDragLineCross.Raise();
    driver->Frame();
    EXPECT_EQ(&brain.Live()->Self(), FindObject("PlayerCam"));
}

TEST_F(Track, ARivalAheadOfTheCarLosesTheLevelAndOneBehindItDoesNot) {
    Enter();
    Object& finish = *All("finishDetector").front();
    Object& rival = *FindObject("Rival");
    // Just past the line while the player's car is still at the start.
    rival.SetPosition(finish.Position() + Vec3(1.8f, 0, 0.2f));
    driver->Wait(0.1f);
    EXPECT_EQ(Game().Outcome(), Ending::Lost);
}

TEST_F(Track, ARivalBehindTheCarAtTheFinishChangesNothing) {
    Enter();
    Object& finish = *All("finishDetector").front();
    Runner().Self().SetParent(nullptr);
    Runner().Self().SetPosition(finish.Position() + Vec3(-1.8f, 0, 0.2f));
    // The player's car gets its own moment at the line, so that the rival clearly arrives second.
    driver->Wait(0.1f);
    FindObject("Rival")->SetPosition(finish.Position() + Vec3(1.8f, 0, 0.2f));
    driver->Wait(0.1f);
    EXPECT_EQ(Game().Outcome(), Ending::None);
}

TEST_F(Track, CobblesBounceTheCarOnceUntilTheSmoothRoadSettlesIt) {
    Enter(2);
    auto& suspension = *FindComponent<SuspensionGlobal>();
    Runner().Self().SetParent(nullptr);
    DriveThrough(*All("bumpStart").front());
    EXPECT_TRUE(suspension.IsBouncing());
    EXPECT_FALSE(All("bumpStart").front()->Require<Collider>().IsEnabled()) << "once";
    // Leaves the car bouncing for a while, so that the smooth road has a real swing to settle to
    // its exact height.
    driver->Wait(0.2f);
    DriveThrough(*All("bumpEnd").front());
    EXPECT_FALSE(suspension.IsBouncing());
    EXPECT_FLOAT_EQ(FindObject("Bouncer")->Position().y, SuspensionGlobal::kSettledHeight);
}

TEST_F(Track, APaintArchRecoloursTheShownModelOnly) {
    Enter();
    Runner().Self().SetParent(nullptr);
    DriveThrough(*All("arch").front(), 0, true);
    // Gives the change of colour time to finish before the exact comparison.
    driver->Wait(1.1f);
    const auto color = [](int model) {
        return Cars().Cars()[model]->Require("paint").Require<MeshRenderer>().material->color;
    };
    EXPECT_EQ(Pack(color(6)), Pack(Color{0.1686f, 0.5765f, 1, 1})) << "the blue of the first arch";
    EXPECT_EQ(Pack(color(5)), Pack(Color{0.9255f, 0.2706f, 0.8353f, 1})) << "a hidden model keeps its magenta";
}

TEST_F(Track, TheTutorialSlowsTheFirstRunOnceAndLeavesTheSteeringLively) {
    Enter(0, true).Click("startPanel");
    // The slowed clock is the sign that the tutorial has begun. Its stored flag is set while it
    // still runs, so it would not come again after a break.
    driver->Until([] { return Time::Scale() < 1; }, 5, "the tutorial");
    EXPECT_FLOAT_EQ(Runner().TouchSpeed(), TutrialCarEV::kTutorialTouchSpeed);
    EXPECT_TRUE(FindObject("hintHand"));
    EXPECT_EQ(Stored(TutrialCarEV::TutorialKey), 1);
    driver->Wait(2.6f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(FindObject("hintHand"));
    EXPECT_FLOAT_EQ(Runner().TouchSpeed(), 0.55f);
}

TEST_F(Track, TheSnowKeepsTheCarsTracksUntilTheyMelt) {
    Enter(3);
    auto& snow = *FindComponent<SnowGround>();
    const auto pressed = [&] {
        const Picture& map = snow.PathMap()->Pixels();
        // Untouched snow has one value all over, so the first pixel serves as the reference and a
        // fresh map counts 0.
        return std::ranges::count_if(map.pixels, [&](Color32 pixel) { return pixel != map.pixels.front(); });
    };
    ASSERT_EQ(pressed(), 0);
    Runner().Self().SetParent(nullptr);
    Object& field = *All("snowField").front();
    Runner().Self().SetPosition(field.Position() + Vec3(0, 0, -15));
    DriveThrough(field);
    EXPECT_GT(pressed(), 100);
    EXPECT_GT(snow.snowGroundAdvance.front().posList.size(), 5u);
    // Far past the field the car presses no new prints, so the old ones can melt undisturbed.
    Runner().Self().SetPosition(field.Position() + Vec3(0, 0, 60));
    driver->Wait(6);
    EXPECT_EQ(pressed(), 0) << "melted";
}

TEST(SnowPrint, ShrinksToFortyPercentAsItAges) {
    PosInfo print{.pos = Vec3(2, 0, -4)};
    print.genVertices(0.25f, 0.1f, 1.4f);
    // Both coordinates are scaled and taken from the middle at 0.5: x gives 0.5 - 0.5 = 0, and z,
    // being negative, gives 0.5 + 0.4 = 0.9.
    EXPECT_FLOAT_EQ(print.baseScale.x, 0.5f - 0.25f * 2);
    EXPECT_FLOAT_EQ(print.baseScale.y, 0.5f + 0.1f * 4);
    print.step = 1;
    print.updateTime(2, 2);
    // At its full age the half width is 0.25 * 1.4 * 0.4 = 0.14, so the two corners compared next
    // lie 0.28 apart.
    EXPECT_FLOAT_EQ(print.timeScale.x, 0.25f * 1.4f * 0.4f);
    EXPECT_FLOAT_EQ(print.verts[0].x - print.verts[1].x, 2 * print.timeScale.x);
}

}  // namespace

namespace {

TEST_F(Track, ACarAtFortyASecondMissesNoTrigger) {
    Enter();
    int gates = 0;
    int notes = 0;
    int boosts = 0;
    const Owner listener;
    GoodGates::OnGoodPartsGateEntry.Subscribe(&listener, [&] { ++gates; });
    BadGates::OnBadPartsGateEntry.Subscribe(&listener, [&] { ++gates; });
    Game::Cash::OnCashCollection.Subscribe(&listener, [&](float) { ++notes; });
    Game::NOS::OnNOSCollection.Subscribe(&listener, [&](float, float, float) { ++boosts; });
    const auto& path = *FindObject("Path")->Get<BezierPath>();
    Object& car = Runner().Self();
    car.SetParent(nullptr);
    // Down the right-hand side of the first level: four gates, five notes there and two in the middle, a bottle.
    for (float distance = 0; distance < 190; distance += 40 * Playtest::Driver::kFrame) {
        // The offset is turned with the path, so the car stays 1.1 to the right of the middle in
        // bends too.
        car.SetPosition(path.PointAt(distance) + path.RotationAt(distance) * Vec3(1.1f, 0, 0));
        car.SetRotation(path.RotationAt(distance));
        driver->Frame();
    }
    EXPECT_EQ(gates, 4);
    EXPECT_EQ(notes, 7);
    EXPECT_EQ(boosts, 1);
}

}  // namespace
