/*
 * Checks how the car answers to steering, gates, boosts and taps, mostly by calling the step
 * methods with chosen frame times instead of playing. Most speed tests first stop the follower and
 * then call FollowPath themselves, so they decide how much time the car sees. Gates, boosts and
 * the drag race are set off by raising their events, without driving to them.
 */
#include "minigames/car_evolution/car_evolution_fixture.h"
#include "minigames/car_evolution/car_visuals.h"
#include "minigames/car_evolution/drag_race.h"

namespace {

using namespace CarEvolution;
using Game::Controllers::PathFollower;
using Game::Controllers::RunnerController;

struct Swipe {
    // Signed: a negative swipe goes left.
    float pixels;
    float x;     ///< Where the car ends, from the middle.
    float roll;  ///< Of its visual, in degrees, after the tilt.
};

void PrintTo(const Swipe& swipe, std::ostream* out) {
    *out << swipe.pixels << " px";
}

class TouchSteering : public CarEvolutionTest, public testing::WithParamInterface<Swipe> {};

TEST_P(TouchSteering, MovesByTheSwipeAndTiltsOnlyPastTwoPixels) {
    Begin();
    Runner().SetTouchSpeed(0.06f);
    // The expected place is gain times pixels, divided by the frame time and the screen width. 3
    // px give 0.06 * 3 * 60 / 540 = 0.02, while 540 px would give 3.6 and stop at the limit of 2.
    Runner().SteerByTouch(GetParam().pixels, 540, 1.0f / 60);
    driver->Wait(0.2f);
    EXPECT_NEAR(Runner().Self().LocalPosition().x, GetParam().x, 1e-4f);
    const float roll = FindObject("Visual")->LocalEuler().z;
    // Euler angles may come back as 350 for a tilt of -10, so the upper half of the circle is
    // brought below zero before comparing.
    EXPECT_NEAR(roll > 180 ? roll - 360 : roll, GetParam().roll, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(CarEvolution, TouchSteering,
                         testing::Values(Swipe{1, 0.06f * 60 / 540, 0}, Swipe{3, 0.06f * 3 * 60 / 540, -10},
                                         Swipe{-3, -0.06f * 3 * 60 / 540, 10}, Swipe{540, 2, -10}, Swipe{-540, -2, 10}),
                         [](const auto& info) {
                             // Test names may hold no minus sign, so the direction becomes a word:
                             // -540 is named Left540px.
                             const float pixels = info.param.pixels;
                             return fmt::format("{}{}px", pixels < 0 ? "Left" : "Right",
                                                static_cast<int>(std::abs(pixels)));
                         });

TEST_F(CarEvolutionTest, AFrameOfNoTimeDoesNotSteer) {
    Begin();
    // The swipe's speed comes from dividing by the frame time, so zero is a case of its own: even
    // 40 px must leave the car exactly in the middle.
    Runner().SteerByTouch(40, 540, 0);
    EXPECT_EQ(Runner().Self().LocalPosition().x, 0);
}

TEST_F(CarEvolutionTest, KeyboardSteeringReachesFurtherLeftThanRight) {
    Begin();
    // Two seconds of held steering, enough to come to rest against the limit on either side.
    for (int frame = 0; frame < 120; ++frame) Runner().SteerByKeyboard(-1, -1, 1.0f / 60);
    EXPECT_FLOAT_EQ(Runner().Self().LocalPosition().x, -3.5f);
    for (int frame = 0; frame < 120; ++frame) Runner().SteerByKeyboard(1, 1, 1.0f / 60);
    EXPECT_FLOAT_EQ(Runner().Self().LocalPosition().x, 2);
}

TEST_F(CarEvolutionTest, ADragSteersTheCarThroughThePointer) {
    auto& game = Begin();
    game.Wait(0.5f);
    game.Press(Playtest::Driver::At(0.5f, 0.3f));
    game.Move(Playtest::Driver::At(0.8f, 0.3f), 0.3f);
    game.Release();
    EXPECT_GT(Runner().Self().LocalPosition().x, 0.5f);
}

TEST_F(CarEvolutionTest, TheGainOfTheTouchFollowsTheGates) {
    Begin();
    EXPECT_FLOAT_EQ(Runner().TouchSpeed(), 0.06f);
    BadGates::OnBadPartsGateEntry.Raise();
    EXPECT_FLOAT_EQ(Runner().TouchSpeed(), 0.2f);
    GoodGates::OnGoodPartsGateEntry.Raise();
    EXPECT_FLOAT_EQ(Runner().TouchSpeed(), 0.55f);
}

TEST_F(CarEvolutionTest, BadGatesSlowTheCarHarderEachTimeButNotBelowItsLeastSpeed) {
    Begin();
    PathFollower& car = Follower();
    car.StopFollowing();
    // Five seconds of steps bring the car to its normal top speed, the base for measuring the
    // drop.
    for (int frame = 0; frame < 300; ++frame) car.FollowPath(1.0f / 60);
    ASSERT_FLOAT_EQ(car.CurrentSpeed(), 15);
    BadGates::OnBadPartsGateEntry.Raise();
    car.FollowPath(0.1f);
    const float firstDrop = 15 - car.CurrentSpeed();
    // A slow-down of 5 a second over 0.1 s takes 0.5 off, from 15 to 14.5. The second bad gate has
    // to take off more in the same time.
    EXPECT_NEAR(firstDrop, 5 * 1 * 0.1f, 1e-4f);
    GoodGates::OnGoodPartsGateEntry.Raise();
    for (int frame = 0; frame < 60; ++frame) car.FollowPath(1.0f / 60);
    BadGates::OnBadPartsGateEntry.Raise();
    car.FollowPath(0.1f);
    EXPECT_GT(15 - car.CurrentSpeed(), firstDrop) << "the slow-down grew during the first";
    // Ten more seconds would carry any steady slow-down far below 9, so the speed has met its
    // floor.
    for (int frame = 0; frame < 600; ++frame) car.FollowPath(1.0f / 60);
    EXPECT_FLOAT_EQ(car.CurrentSpeed(), 9);
}

TEST_F(CarEvolutionTest, AfterANitrousTheCarKeepsItsSpeedUnlessAGoodGateWasPassed) {
    Begin();
    PathFollower& car = Follower();
    car.StopFollowing();
    Game::NOS::OnNOSCollection.Raise(0.5f, 70, 1.5f);
    Game::NOS::OnNOSCollection.Raise(1.0f, 70, 1.5f);
    EXPECT_FLOAT_EQ(car.TopSpeed(), 25) << "boosts add up";
    for (int frame = 0; frame < 300; ++frame) car.FollowPath(1.0f / 60);
    // Long enough for both boosts to run out. The top speed falls back to 15 while the car itself,
    // which is not stepped meanwhile, still does 25.
    driver->Wait(1.1f);
    EXPECT_FLOAT_EQ(car.TopSpeed(), 15);
    car.FollowPath(1.0f / 60);
    EXPECT_FLOAT_EQ(car.CurrentSpeed(), 25);
    GoodGates::OnGoodPartsGateEntry.Raise();
    // The good gate lifts the hold on the speed, and a single step then takes it from 25 to 15.
    car.FollowPath(1.0f / 60);
    EXPECT_FLOAT_EQ(car.CurrentSpeed(), 15);
}

TEST_F(CarEvolutionTest, TheDragRaceClearsABadGatesSlowDownAndTheCarFollowsTheTappedSpeedBothWays) {
    Begin();
    PathFollower& car = Follower();
    car.StopFollowing();
    BadGates::OnBadPartsGateEntry.Raise();
    for (int frame = 0; frame < 300; ++frame) car.FollowPath(1.0f / 60);
    ASSERT_FLOAT_EQ(car.CurrentSpeed(), 9);
    Game::DragRaceTrigger::OnDragRaceStart.Raise();
    // The speed climbs to 40 from a car that was held at 9, which shows that the race's start
    // ended the bad gate's slow-down.
    car.SetTopSpeed(40);
    for (int frame = 0; frame < 600; ++frame) car.FollowPath(1.0f / 60);
    EXPECT_FLOAT_EQ(car.CurrentSpeed(), 40);
    car.SetTopSpeed(25);
    // Upwards the car was given ten seconds; downwards one frame has to be enough.
    car.FollowPath(1.0f / 60);
    EXPECT_FLOAT_EQ(car.CurrentSpeed(), 25) << "fewer taps, less speed";
}

TEST_F(CarEvolutionTest, TheEndOfTheTrackWinsTheLevelOnce) {
    Begin();
    int wins = 0;
    const Owner listener;
    Game().OnLevelComplete.Subscribe(&listener, [&] { ++wins; });
    PathFollower& car = Follower();
    car.StopFollowing();
    // Steps of ten seconds cover the track quickly. The loop ends at the first win, or after 100
    // steps so that a car that never arrives cannot hang the test, and the step after it tries for
    // a second win.
    for (int frame = 0; frame < 100 && !wins; ++frame) car.FollowPath(10);
    car.FollowPath(10);
    EXPECT_EQ(wins, 1);
    EXPECT_GE(car.DistanceTravelled(), car.Path()->Length());
}

TEST_F(CarEvolutionTest, TheTopSpeedOfTheDragRaceFollowsTheTapsAndTheDialClimbsPastItsCap) {
    Begin();
    auto& speed = *FindComponent<Game::CarSpeed>();
    speed.Step(false, 0.1f);
    EXPECT_FLOAT_EQ(Follower().TopSpeed(), 20) << "no taps";
    // Taps without elapsed time count in full, so ten of them lift the top speed from 20 to 40.
    for (int tap = 0; tap < 10; ++tap) speed.Step(true, 0);
    speed.Step(false, 0);
    EXPECT_FLOAT_EQ(Follower().TopSpeed(), 40);

    Game::DragRaceTrigger::OnDragRacePreparation.Raise([] {});
    driver->Wait(0.1f);
    auto& dial = *FindComponent<Game::UI::Speedometer>();
    Game::DragRaceTrigger::OnDragRaceStart.Raise();
    dial.Step(true, 0.5f, 0);
    dial.Step(true, 0.25f, 0);
    // Halfway to the 40 that the taps above earned the car.
    EXPECT_EQ(TextOf("speedText"), "20 km/h") << "counting up, deaf to taps";
    EXPECT_FLOAT_EQ(dial.Charge(), 0);
    driver->Wait(1.2f);
    EXPECT_EQ(TextOf("speedText"), "40 km/h");
    for (int tap = 0; tap < 8; ++tap) dial.Step(true, 0, 0);
    // Each tap adds a tenth of the charge, and a full charge is worth 60: eight taps show 40 + 48
    // = 88.
    EXPECT_NEAR(dial.TopSpeed(), 40 + 60 * 0.8f, 0.01f);
    // From the cap's charge on, the shown speed no longer follows the charge but climbs with time.
    dial.Step(true, 0, 0);
    dial.Step(false, 1, 0);
    dial.Step(false, 1, 0);
    // Two seconds without a tap add 40, from 88 to 128, so the climb is 20 a second.
    EXPECT_NEAR(dial.TopSpeed(), 40 + 60 * 0.8f + 40, 0.01f);
}

}  // namespace

namespace {

TEST_F(CarEvolutionTest, EveryStartOfTheWheelsAddsASpinAndAShownModelStartsAfresh) {
    Begin();
    const auto spins = [](int model) {
        return Cars().Cars()[model]->Require<CarEvolution::WheelManager>().Spinnings();
    };
    EXPECT_EQ(spins(6), 2) << "shown, then the level's start";
    Game::DragRaceTrigger::OnDragRaceStart.Raise();
    EXPECT_EQ(spins(6), 3);
    Cars().ActivateCar(1);
    // The counts are read a frame after the switch. Model 1 has only the spin from being shown,
    // and the three of model 6 are gone.
    driver->Frame();
    EXPECT_EQ(spins(1), 1);
    EXPECT_EQ(spins(6), 0) << "hidden";
}

}  // namespace
