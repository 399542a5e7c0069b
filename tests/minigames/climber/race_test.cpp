/*
 * Races the vehicle over the tracks and checks its motion, the order of arrival and what follows
 * at the finish line. Some tests hang a check on frameWrapper, which then runs after every
 * simulated frame, while others wait for an event and inspect the scene once. Where the moment of
 * arrival matters, a test calls OnTriggerEnter itself instead of driving to the line. Arrival
 * feeds the later steps: the vehicle is parked, and a panel opens once the player is there.
 */
#include <set>

#include "climber_fixture.h"
#include "engine/ui/ui.h"

namespace project::climber {
namespace {

/// The height of the track's outline at `x`.
float GroundAt(const Track& track, float x) {
    // The profile must be sorted by x for the binary search. Between (0, 0) and (10, 2), x = 5
    // gives 1. Left of the first point, or at or past the last, the result is infinity, which
    // makes the caller's height minus infinity and so fails its check.
    const std::vector<Vec2>& profile = track.Profile();
    const auto next = std::ranges::upper_bound(profile, x, {}, [](Vec2 point) { return point.x; });
    if (next == profile.begin() || next == profile.end()) return std::numeric_limits<float>::infinity();
    const Vec2 last = *(next - 1);
    return Lerp(last.y, next->y, InverseLerp(last.x, next->x, x));
}

/// A dot, a straight line, a tangle or a very long tangle.
void Scribble(Playtest::Driver& driver, Generator& chance) {
    const Vec2 center = PadCenter();
    const Vec2 spread = Vec2(460, 290) * chance.Range(0.02f, 1.0f);
    // The braces fix the order of the two draws, x before y, so a seed repeats the same scribble.
    const auto anywhere = [&] { return center + spread * Vec2{chance.Range(-1.0f, 1.0f), chance.Range(-1.0f, 1.0f)}; };
    // Zero turns leave a dot and one turn a line, which holds two of the eight places. The index
    // range below must exclude its upper end, 8.
    constexpr int kTurns[] = {0, 1, 1, 3, 5, 8, 12, 150};
    driver.Press(anywhere());
    for (int turn = kTurns[chance.Range(0, 8)]; turn > 0; --turn) driver.Move(anywhere());
    driver.Release();
}

}  // namespace

class ClimberLevelTest : public ClimberTest, public testing::WithParamInterface<int> {};
// The upper end is exclusive, so levels 0 to 5 run. Keep it in step with kLevelCount, which is
// protected and cannot be named here.
INSTANTIATE_TEST_SUITE_P(Each, ClimberLevelTest, testing::Range(0, 6));

TEST_P(ClimberLevelTest, ThePilotWinsAndRedrawingNeverThrowsTheVehicle) {
    auto& play = OpenTrack(GetParam());
    float fastestRise = 0;
    play.frameWrapper = [&](const auto& step) {
        step();
        // The peak is gathered over all frames, since a throw caused by a new wheel shape could be
        // over before the race ends.
        fastestRise = std::max(fastestRise, Player().Self().Require<Body>().Velocity().y);
        EXPECT_GE(Rival().Self().Position().y, -1e-4f);
    };
    Playtest::Autoplay(play, 45);
    EXPECT_LT(fastestRise, 5);
    EXPECT_FALSE(FindObject("drawArea"));
}

TEST_P(ClimberLevelTest, RandomStrokesLeaveTheVehicleOnTheTrack) {
    constexpr int kStrokes = 170;  // Over a thousand for all levels.
    auto& play = OpenTrack(GetParam());
    play.frameWrapper = [](const auto& step) {
        step();
        const Vec3 place = Player().Self().Position();
        const float speed = glm::length(Player().Self().Require<Body>().Velocity());
        // The track is looked up in every frame because the reloads below replace it.
        const float height = place.y - GroundAt(*FindComponent<Track>(), place.x);
        // Written so that a number that is not finite fails too.
        if (!(height > 0 && height < 6 && std::abs(place.z) < 0.05f && speed < 15)) {
            // An exception ends the test at the first bad frame, where an EXPECT would report
            // again in every later one.
            throw Playtest::Failure(
                fmt::format("the vehicle is at {}, {}, {} at speed {}", place.x, place.y, place.z, speed));
        }
    };
    // Seeding with the level makes a failing run repeatable.
    Generator chance(static_cast<std::uint64_t>(GetParam()));
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        // Starts afresh before the finish can take the vehicle over. The reload brings the store
        // back, so it has to be closed again before a stroke can race.
        if (Player().GetDistance() < 2 || Player().IsReachedFinishLine()) {
            Scenes::Reload();
            play.Wait(0.5f);
            CloseStore();
        }
        Scribble(play, chance);
        play.Wait(chance.Range(0.02f, 1.0f));
    }
}

struct WheelCase {
    int level;
    float radius;
    bool wins;
};

// GoogleTest finds this by argument type, so it must stay in WheelCase's namespace. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const WheelCase& c, std::ostream* out) {
    *out << "level " << c.level << " radius " << c.radius;
}

class ClimberWheelTest : public ClimberTest, public testing::WithParamInterface<WheelCase> {};
// The two sizes trade places between the levels, so neither wheel can win by simply being faster
// everywhere.
INSTANTIATE_TEST_SUITE_P(StepsAndRoofs, ClimberWheelTest,
                         testing::Values(WheelCase{0, kSmallWheel, false}, WheelCase{0, kLargeWheel, true},
                                         WheelCase{1, kSmallWheel, true}, WheelCase{1, kLargeWheel, false}));

TEST_P(ClimberWheelTest, TheShapeDecidesTheRace) {
    auto& play = OpenTrack(GetParam().level);
    DrawCircle(play, GetParam().radius);
    // Stops at the first arrival by either side, so the player having arrived at this point means
    // that the player won.
    play.Until([] { return GameManager::Instance().reachedFinishLineCount > 0; }, 120, "an arrival");
    EXPECT_EQ(Player().IsReachedFinishLine(), GetParam().wins);
}

TEST_F(ClimberTest, AWinnerArrivesOnceAndRisesToTheWinPanel) {
    auto& play = OpenTrack();
    auto& finish = FindObject("finishLineTr")->Require<FinishLine>();
    EXPECT_TRUE(Near(finish.Self().Position(), {30, -0.75f, 0}));
    DrawCircle(play, kLargeWheel);
    play.Until([] { return Player().IsReachedFinishLine(); }, 30, "the arrival");
    // A second touch of the line and a rival arriving late must both leave the result as it is.
    Player().OnTriggerEnter(finish.Self().Require<Collider>());
    Rival().FinishLineCallBack(FindObject("rivalFinishLine")->Require<FinishLine>());

    // The two waits bracket the panel's delay: still closed at 1.9 seconds, open at 2.1.
    play.Wait(1.9f);
    EXPECT_NEAR(FindObject("levelBar")->Require<Slider>().Value(), 44 - 0.8f, 0.1f);
    EXPECT_FALSE(FindObject("winPanel"));
    play.Wait(0.2f);
    EXPECT_TRUE(FindObject("winPanel"));
    EXPECT_FALSE(FindObject("loosePanel"));
    EXPECT_TRUE(Near(Player().Self().Position(), {30, 1.8f, 0}));
}

TEST_F(ClimberTest, AStrokeStillBeingDrawnAtTheFinishShapesTheWheels) {
    auto& play = OpenTrack();
    DrawCircle(play, kLargeWheel);
    play.Wait(1);
    const Vec2 center = PadCenter();
    play.Press(center);
    play.Move(center + Vec2(0, 200), 0.2f);
    // The vertex count serves as the stroke's fingerprint, telling wheels made from it apart from
    // those of the earlier circle.
    const std::size_t drawn = FindObject("Drawing")->Require<MeshRenderer>().mesh->Geometry().vertices.size();
    Player().OnTriggerEnter(FindObject("finishLineTr")->Require<Collider>());
    play.Frame();
    play.Release();
    EXPECT_FALSE(FindObject("Drawing"));
    for (const Wheel* wheel : Wheels()) {
        EXPECT_EQ(wheel->Self().Require<MeshRenderer>().mesh->Geometry().vertices.size(), drawn);
    }
}

TEST_F(ClimberTest, TheVehicleParksOnTheLineWithItsDrawnWheelsAndItsLean) {
    auto& play = OpenTrack();
    DrawCircle(play, kLargeWheel);
    play.Wait(2);
    std::vector<Vec3> drawn;
    for (const Wheel* wheel : Wheels()) drawn.push_back(wheel->Self().LocalScale());
    Object& vehicle = Player().Self();
    // Leans the vehicle by 12 degrees just before arrival, so that parking it upright would exceed
    // the half degree allowed below.
    vehicle.SetRotation(AngleAxis(12, kForward) * vehicle.Rotation());
    const Quat arrival = vehicle.Rotation();
    Player().OnTriggerEnter(FindObject("finishLineTr")->Require<Collider>());
    play.Wait(1);
    EXPECT_TRUE(Near(vehicle.LocalPosition(), {0, 0.8f, 0}));
    EXPECT_LT(AngleBetween(vehicle.Rotation(), arrival), 0.5f) << "it is only carried to its place";
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(Near(Wheels()[i]->Self().LocalScale(), drawn[i])) << i;
}

TEST_F(ClimberTest, APlayerWhoComesSecondRacesOnAndLosesAtTheLine) {
    auto& play = OpenTrack();
    DrawCircle(play, kSmallWheel);
    play.Until([] { return Rival().IsReachedFinishLine(); }, 120, "the rival's arrival");
    play.Wait(1);
    // The rival's arrival sets off its confetti but decides nothing on screen. The panel waits
    // until the player, now on large wheels, gets there too.
    EXPECT_TRUE(FindObject("confettiEffect_1"));
    EXPECT_FALSE(FindObject("winPanel") || FindObject("loosePanel"));

    DrawCircle(play, kLargeWheel);
    play.Until("loosePanel", 20);
    play.Wait(0.5f);
    play.Click("retryButton");
    play.Until("store", 1);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 0);
}

TEST_F(ClimberTest, BeyondTheLastLevelAnyComesWithItsOwnTexture) {
    // Levels count from 0, so this is one past the last. Eight loads must show more than two
    // different tracks, each with the texture of its own name.
    auto& play = OpenTrack(kLevelCount);
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const std::vector<Track*> shown = FindComponents<Track>();
        ASSERT_EQ(shown.size(), 1u);
        seen.insert(shown[0]->Self().name);
        EXPECT_EQ(FindObject("platformRenderer")->Require<MeshRenderer>().material->texture,
                  LoadTexture("climber/platforms/" + shown[0]->Self().name));
        Scenes::Reload();
        play.Frame();
    }
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(ClimberTest, TheHomeButtonGoesHomeAndTheFrameRateComesBack) {
    auto& play = OpenTrack();
    // Enters the scene a second time while the rate is already 30. If that entry remembered 30 as
    // the rate to restore, leaving would not bring back 60.
    Scenes::Reload();
    play.Wait(0.5f);
    CloseStore();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    play.Click("homeButton");
    play.Until("JandorScene", 1);
    EXPECT_TRUE(play.CanClick("adClose"));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

}  // namespace project::climber
