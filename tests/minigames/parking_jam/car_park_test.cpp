/*
 * Drives single cars through small layouts by touch and checks selection, collisions, the road and
 * the exit gate. A swipe along a car's axis sets it moving, and it then either joins the road and
 * leaves the pending count at the road's end, or hits something and stops. The manager holds one
 * selected car while others may still be moving, so several tests take a second car before the
 * first is done. Tests wait for an event such as a bump first and measure afterwards, because
 * effects and shakes run on for a while.
 */
#include <gmock/gmock.h>

#include "minigames/parking_jam/gate_open_manager.h"
#include "minigames/parking_jam/way_points.h"
#include "parking_fixture.h"

namespace ParkingJam::Scripts {
namespace {

// The limit itself is outside: 80.5 is 9.5 degrees from 90 and counts, whereas 100 is exactly 10
// away and does not.
TEST(ParkingAxisTest, ACarLiesAcrossTheParkWithinTenDegreesOfNinetyOrTwoSeventy) {
    const std::pair<float, bool> cases[] = {{0, false}, {75, false},  {80.5f, true}, {85, true},  {90, true},
                                            {99, true}, {100, false}, {180, false},  {270, true}, {355, false}};
    for (const auto& [heading, across] : cases) EXPECT_EQ(Player::IsHorizontal(heading), across) << heading;
}

using CarParkTest = ParkingTest;

/// The hit effects in the scene: they stand on their own, where the cars' smoke is theirs.
int HitEffects() {
    return static_cast<int>(std::ranges::count_if(
        FindComponents<ParticleSystem>(), [](const ParticleSystem* effect) { return !effect->Self().Parent(); }));
}

TEST_F(CarParkTest, ASwipeAlongTheAxisSendsTheCarDownTheRoadToItsEnd) {
    OpenPark();
    UseLayout("pair");
    Player& left = Car("left");
    EXPECT_TRUE(FindObject("startHint")) << "how to play shows until the first touch";
    Swipe("left", -kForward);
    EXPECT_FALSE(FindObject("startHint"));
    driver->Until([&] { return OnRoad(left); }, 2, "the car to reach the road");
    EXPECT_LT(left.Self().Position().z, -9) << "it left by the bottom";
    EXPECT_TRUE(left.rigidBody->IsKinematic());
    EXPECT_FALSE(GameManager::Instance->selectedCar) << "the car on the road is no longer in hand";
    driver->Until([&] { return IsGone(left); }, 15, "the car to reach the end of the road");
    // One of the pair is left, so the panel stays closed.
    EXPECT_EQ(GameManager::Instance->pendingCarAmount, 1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(CarParkTest, ASwipeAcrossTheAxisIsSpentWithoutMovingTheCar) {
    OpenPark();
    UseLayout("pair");
    Player& car = Car("left");
    const Vec3 start = car.Self().Position();
    const Vec3 touch = Camera::Main()->WorldToScreenPoint(start);
    driver->Press({touch.x, touch.y});
    driver->Move({touch.x + 150, touch.y}, 0.1f);  // sideways: wrong for a car that lies up and down
    // From the first touch this is (150, 300), mostly along the car's axis. It would count as a
    // good swipe had the sideways move not already used up the touch.
    driver->Move({touch.x + 150, touch.y + 300}, 0.1f);
    driver->Release();
    driver->Wait(0.5f);
    EXPECT_FALSE(car.shallMove);
    EXPECT_NEAR(glm::distance(car.Self().Position(), start), 0, 0.01f) << "the rest of that touch did nothing";

    Swipe("left", kForward);
    driver->Until([&] { return OnRoad(car); }, 2, "a fresh swipe to send it");
}

TEST_F(CarParkTest, TheSecondCarTakenLeavesTheFirstToFindTheRoad) {
    OpenPark();
    UseLayout("pair");
    Swipe("left", kForward);
    // The tap must come while the left car is under way, so that its joining the road happens with
    // another car in hand. It may not clear that selection.
    Tap("right");  // taken while the first still drives
    EXPECT_EQ(GameManager::Instance->selectedCar.Get(), &Car("right").Self());
    driver->Until([&] { return OnRoad(Car("left")); }, 2, "the first car to join the road");
    EXPECT_EQ(GameManager::Instance->selectedCar.Get(), &Car("right").Self()) << "the second is still in hand";

    Swipe("right", -kForward);
    driver->Until(PanelShown, 20, "the park to empty");
}

TEST_F(CarParkTest, ABumpOfACarNoLongerInHandLeavesTheSelectionAlone) {
    OpenPark();
    UseLayout("long_run");
    Swipe("driver", kRight);
    Tap("spare");
    // The flag on the car falls at the bump, which makes it the signal to wait for. The manager's
    // selection is separate and must still name the spare car.
    driver->Until([&] { return !Car("driver").isSelectedCar; }, 2, "the bump");
    EXPECT_EQ(GameManager::Instance->selectedCar.Get(), &Car("spare").Self());
    EXPECT_FALSE(Car("driver").shallMove);
    Swipe("spare", kForward);
    driver->Until([&] { return OnRoad(Car("spare")); }, 2, "the spare car to leave");
}

TEST_F(CarParkTest, ABumpedCarShakesAndPullsAFaceWhileTheDriverBacksOff) {
    OpenPark();
    UseLayout("bump");
    Player& driverCar = Car("driver");
    const Vec3 victimAt = Car("victim").Self().Position();
    // Drops earlier records, so the vibration of 100 found below comes from this bump.
    ServiceLog::Forget();
    Swipe("driver", kRight);
    driver->Until([&] { return !driverCar.isSelectedCar; }, 2, "the bump");
    EXPECT_GT(HitEffects(), 0) << "sparks where they met";
    // Taken at the moment of the bump, before the car starts to back off, as the half unit is
    // measured from here.
    const float hitAt = driverCar.Self().Position().x;
    EXPECT_TRUE(driverCar.rigidBody->IsKinematic());
    EXPECT_FALSE(GameManager::Instance->selectedCar);
    EXPECT_GT(FindObject("popLayer")->ChildCount(), 0) << "a face over the bumped car";
    driver->Wait(0.6f);
    EXPECT_NEAR(driverCar.Self().Position().x, hitAt - 0.5f, 0.05f) << "it backs off half a unit";
    EXPECT_NEAR(glm::distance(Car("victim").Self().Position(), victimAt), 0, 0.01f) << "the shake ends where it began";
    EXPECT_THAT(ServiceLog::Vibrations(), testing::Contains(100));
    // A bump takes no car out of the count.
    EXPECT_EQ(GameManager::Instance->pendingCarAmount, 3);
    driver->Wait(2);
    EXPECT_EQ(FindObject("popLayer")->ChildCount(), 0) << "faces last two seconds";
    EXPECT_EQ(HitEffects(), 0) << "each hit effect goes once it has played";

    Swipe("driver", kRight);  // the car stays selectable and bumps again
    driver->Until([&] { return !driverCar.isSelectedCar; }, 2, "the second bump");
}

TEST_F(CarParkTest, AnObstacleStopsACarAndShakesWithoutEndingTheLevel) {
    OpenPark();
    UseLayout("bump");
    const Vec3 planterAt = FindObject("planter")->Position();
    Swipe("climber", kForward);
    driver->Until([&] { return !Car("climber").isSelectedCar; }, 2, "the bump");
    EXPECT_GT(HitEffects(), 0) << "dust where it hit";
    driver->Wait(0.6f);
    EXPECT_FALSE(PanelShown());
    // The car stops short of the planter, and the planter's own shake brings it back to its
    // starting place.
    EXPECT_LT(Car("climber").Self().Position().z, planterAt.z - 2);
    EXPECT_NEAR(glm::distance(FindObject("planter")->Position(), planterAt), 0, 0.01f);
    driver->Wait(1.5f);
    EXPECT_EQ(HitEffects(), 0) << "the dust goes once it has settled";
}

TEST_F(CarParkTest, HittingAnythingUntaggedEndsTheLevelAtOnce) {
    OpenPark();
    UseLayout("wall");
    // Forgets earlier vibrations, so that the long one of 500 belongs to this crash.
    ServiceLog::Forget();
    Swipe("driver", kForward);
    driver->Until(PanelShown, 2, "the end panel");
    EXPECT_FALSE(FindObject("homeButtonInGame")) << "hidden";
    EXPECT_FALSE(FindObject("restartButtonInGame"));
    EXPECT_FALSE(OnRoad(Car("bystander")));
    EXPECT_THAT(ServiceLog::Vibrations(), testing::Contains(500));
}

TEST_F(CarParkTest, TouchingACarWithinReachOfTheRoadSendsItThereWithoutASwipe) {
    OpenPark();
    UseLayout("kerbside");
    Tap("nearRoad");
    // A single frame is enough: the touch itself puts the car on the road, with no drive towards
    // it. NoParkedCarStartsWithinReachOfTheRoad keeps the real levels clear of this.
    driver->Frame();
    EXPECT_TRUE(OnRoad(Car("nearRoad")));
    driver->Until(PanelShown, 15, "the end panel");
}

TEST_F(CarParkTest, ATapStartsAndStopsTheEngineShow) {
    OpenPark();
    UseLayout("pair");
    Player& car = Car("left");
    const auto& sound = car.Self().Require<AudioSource>();
    const auto& smoke = car.Self().Require("smoke").Require<ParticleSystem>();
    Tap("left");
    driver->Frame();
    EXPECT_TRUE(car.shallPlay);
    EXPECT_TRUE(sound.IsPlaying() && !sound.mute);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_TRUE(car.Self().Require<Animator>().IsEnabled());
    Tap("left");
    driver->Frame();
    // A stopped engine is recognised by the mute, while the smoke needs time for puffs already in
    // the air to fade.
    EXPECT_TRUE(sound.mute);
    driver->Wait(1.5f);
    EXPECT_FALSE(smoke.IsPlaying()) << "the last puffs have gone";
    EXPECT_FALSE(car.Self().Require<Animator>().IsEnabled());
}

TEST_F(CarParkTest, TheRoadRunsOnPastItsLastPointAndTheNearestPointWinsTiesByOrder) {
    OpenPark();
    const WayPoints& road = WayPoints::Instance();
    const std::vector<Ref<Object>>& points = road.wayPointList;
    // No point at all leads to the first, and the last leads to itself, so a car at the end never
    // receives an empty target.
    EXPECT_EQ(road.GetNextWayPoint({}), points.front());
    EXPECT_EQ(road.GetNextWayPoint(points[3]), points[4]);
    EXPECT_EQ(road.GetNextWayPoint(points.back()), points.back());
    EXPECT_EQ(road.GetFinalDestination(), points.back()->Position());

    Object& car = Spawn("parking/cars/hatchback");
    // Halfway between the first two points both are equally near, and the earlier one must win.
    car.SetPosition((points[0]->Position() + points[1]->Position()) * 0.5f);
    EXPECT_EQ(car.Require<CarWayPointMover>().GetClosestWayPoint(), points[0]);
}

TEST_F(CarParkTest, ACarThatReachesTheClosingGateOpensItAgain) {
    OpenPark();
    auto& gate = FindObject("gateTrigger")->Require<GateOpenManager>();
    const Object& arm = FindObject("exitGate")->Require("arm");
    const auto& confetti = FindObject("exitGate")->Require("confetti").Require<ParticleSystem>();
    Collider& car = Car("hatchback").Self().Require<Collider>();
    // Opening turns the arm backwards from 0, so an angle of 300 reads as 60 open. A closed arm at
    // 0 reads as 360, which is why the last check takes the remainder.
    const auto openness = [&] { return 360 - arm.LocalEuler().z; };

    // Calls the trigger directly, with no car driving there. The arm is open after 0.6 seconds and
    // on its way down after 1.2, when the second call catches it.
    gate.OnTriggerEnter(car);
    driver->Wait(0.6f);
    EXPECT_NEAR(openness(), 60, 1);
    EXPECT_TRUE(confetti.IsPlaying());
    driver->Wait(0.6f);
    EXPECT_LT(openness(), 50) << "closing";
    gate.OnTriggerEnter(car);  // the next car
    driver->Wait(0.55f);
    EXPECT_NEAR(openness(), 60, 2) << "open again";
    EXPECT_TRUE(confetti.IsPlaying());
    driver->Wait(2);
    EXPECT_NEAR(std::fmod(openness(), 360.0f), 0, 1) << "and then it closes";
}

TEST_F(CarParkTest, NoParkedCarStartsWithinReachOfTheRoad) {
    OpenPark();
    for (const std::string level : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}) {
        Object& layout = Spawn("parking/levels/level_" + level);
        for (Player* car : layout.AllInChildren<Player>()) {
            const auto& mover = car->Self().Require<CarWayPointMover>();
            const float distance = glm::distance(car->Self().Position(), mover.GetClosestWayPoint()->Position());
            // A car nearer than its reach would leave at a mere touch, without a swipe, and spoil
            // the puzzle.
            EXPECT_GT(distance, 2.5f) << "level " << level;
        }
        // Removed before the next layout is spawned, so that the levels do not pile up in one
        // scene.
        layout.Destroy();
    }
}

}  // namespace
}  // namespace ParkingJam::Scripts
