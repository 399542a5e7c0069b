/*
 * Plays the restoration levels through real touches and checks how their two phases begin, fill up
 * and end. Some tests let the autopilot finish a whole level, while others call the manager's
 * completion methods to jump straight to the second phase and then rub by hand. The waits after
 * such a jump matter, because the next tool is in hand only after a delay. Progress is read from
 * the bars, the chosen tool and the stored level count.
 */
#include <gmock/gmock.h>

#include "engine/storage/safe_file.h"
#include "playtest/pilots.h"
#include "restoration_fixture.h"

namespace DIYCar {
namespace {

using choices = PaintController::choices;

class RestorationLevelTest : public RestorationTest, public testing::WithParamInterface<int> {};

// Each shipped level, wash and dent in turn, is finished by rubbing alone, in a time a player would call fair.
TEST_P(RestorationLevelTest, ThePilotRestoresTheCarByRubbing) {
    const int level = GetParam();
    Playtest::Autoplay(Open(level), 120);
    // Even levels are washes and odd ones are dents: level 3 leaves a remainder of 1, so its two
    // phases are DENT and PAINT.
    const bool wash = level % 2 == 0;
    const auto [first, second] =
        wash ? std::pair(choices::FOAM, choices::WATER) : std::pair(choices::DENT, choices::PAINT);
    for (const choices phase : {first, second}) {
        RecordProperty(fmt::format("rubbed{}", static_cast<int>(phase)), fmt::format("{:.1f}", rubbed[phase]));
        // The rubbed seconds are gathered by the frame wrapper that Open installs, so waits
        // between phases and touches that miss the car do not count towards the 8 to 20 seconds.
        EXPECT_GE(rubbed[phase], 8.f) << "phase " << static_cast<int>(phase);
        EXPECT_LE(rubbed[phase], 20.f) << "phase " << static_cast<int>(phase);
    }
    EXPECT_EQ(Preferences::GetInt("DIY_scene"), level + 1);
    EXPECT_TRUE(Manager().gameEnd);
}

// The range is half open: with six levels it yields 0 to 5.
INSTANTIATE_TEST_SUITE_P(EveryLevel, RestorationLevelTest, testing::Range(0, kLevelCount));

TEST_F(RestorationTest, AFingerHeldStillDoesNotFinishAPhase) {
    Open(0).Press(Playtest::Driver::At(0.5f, 0.45f));
    // Thirty seconds is longer than the 20 that a phase may take by rubbing, so time under the
    // finger alone must not fill the bar.
    driver->Wait(30);
    driver->Release();
    EXPECT_TRUE(Manager().foamActive);
    EXPECT_LT(Manager().FirstBar(), 0.5f);
    EXPECT_FALSE(Shown("DoneButton"));
}

TEST_F(RestorationTest, DoneAndAFullBarInOneFrameEndThePhaseOnce) {
    Open(1).Wait(2.2f);  // The dent tool comes after 2 s.
    ASSERT_EQ(Tools().choice, choices::DENT);
    // Both ways of ending the phase run with no frame between them, so the second call meets a
    // phase that the first has already ended. The tool must then move on by one step, to PAINT.
    Manager().dentingComplete();
    Screen().Type = 2;
    Screen().DoneCallBack();
    driver->Wait(2.2f);
    ASSERT_EQ(Tools().choice, choices::PAINT);
    Rub(3);
    const float painted = Manager().SecondBar();
    ASSERT_GT(painted, 0.05f);
    // A late Done for the phase that has ended takes nothing back: the paint's reference stays where it was.
    Screen().Type = 2;
    Screen().DoneCallBack();
    Manager().dentingComplete();
    driver->Frame();
    EXPECT_FLOAT_EQ(Manager().SecondBar(), painted);
    EXPECT_EQ(Tools().choice, choices::PAINT);
}

TEST_F(RestorationTest, DoneOfferedNearTheEndEndsTheWashAtOnce) {
    Open(0);
    // Ends the foam phase directly, so the test reaches the water without having to fill the first
    // bar.
    Manager().FoamingComplete();
    driver->Wait(1.2f);
    ASSERT_EQ(Tools().choice, choices::WATER);
    Rub(1);
    // Boost the bar so that what was rinsed reads as 97 %: Done is offered, and the bar is not full.
    PaintFill& bar = Manager().Fill(Manager().fillImage2);
    // The ratio is a divisor on the next line, so a bar that is still empty has to stop the test
    // here. A bar at 0.2, for example, gets a booster of 4.85, and 0.2 * 4.85 = 0.97.
    ASSERT_GT(bar.Ratio(), 0.f);
    bar.ratioBooster = 0.97f / bar.Ratio();
    driver->Frame();
    ASSERT_TRUE(Shown("DoneButton"));
    EXPECT_FALSE(Manager().gameEnd);
    driver->Click("DoneButton");
    driver->Frame();
    EXPECT_TRUE(Manager().gameEnd);
    EXPECT_FALSE(Shown("DoneButton"));
    EXPECT_FALSE(Shown("foamParent"));
    driver->Until("winPanel", 6);
    EXPECT_EQ(Preferences::GetInt("DIY_scene"), 1);
}

TEST_F(RestorationTest, HintsShowOnTheFirstLevelOnly) {
    Open(0);
    EXPECT_TRUE(Shown("tutorial1"));
    Rub(0.5f);
    EXPECT_FALSE(Shown("tutorial1"));
}

TEST_F(RestorationTest, LaterLevelsHaveNoHints) {
    Open(2).Wait(2.5f);
    EXPECT_FALSE(Shown("tutorial1"));
    EXPECT_FALSE(Manager().tutorialActive);
}

struct StoredLevel {
    int stored;
    int next;                ///< What a won level stores.
    std::string_view vault;  ///< The reports sent once.
};

// GoogleTest finds this overload by argument lookup and prints the stored level in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const StoredLevel& level, std::ostream* out) {
    *out << level.stored;
}

class RestorationStoredLevelTest : public RestorationTest, public testing::WithParamInterface<StoredLevel> {};

// Past the last level each start picks a level and the count grows by one; a damaged, negative count is a fresh start,
// which stores and reports the first level.
TEST_P(RestorationStoredLevelTest, AnyStoredLevelPlaysAndTheCountGrows) {
    const StoredLevel& level = GetParam();
    Playtest::Autoplay(Open(level.stored), 120);
    // The level played is one less than the count stored after the win: a stored 9 plays as 9 and
    // leaves 10, while a stored -2 plays as 0 and leaves 1.
    EXPECT_EQ(Manager().levelNoDIY, level.next - 1);
    EXPECT_EQ(Preferences::GetInt("DIY_scene"), level.next);
    EXPECT_EQ(ReadFile(dataFolder / "eventsvault.json"), level.vault);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, RestorationStoredLevelTest,
                         testing::Values(StoredLevel{kLevelCount, kLevelCount + 1, R"(["restore_start_1"])"},
                                         StoredLevel{kLevelCount + 3, kLevelCount + 4, R"(["restore_start_1"])"},
                                         StoredLevel{-2, 1, R"(["restore_start_1","restore_complete_1"])"},
                                         StoredLevel{-1, 1, R"(["restore_start_1","restore_complete_1"])"}),
                         [](const testing::TestParamInfo<StoredLevel>& info) {
                             const int stored = info.param.stored;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the minus sign is spelt out: -2 becomes Minus2 and 6
                             // becomes Level6.
                             return stored < 0 ? fmt::format("Minus{}", -stored) : fmt::format("Level{}", stored);
                         });

TEST_F(RestorationTest, AModifyLevelLogsAnErrorAndLeavesHomeWorking) {
    Open(2);
    Manager().SetLevelDetails(Spawn("tests/restoration/modify_level"));
    try {
        // The logged error surfaces as a Failure thrown out of Frame. Catching it here lets the
        // test go on to check that the bars stay hidden and the home button still works.
        driver->Frame();
        ADD_FAILURE() << "no error was logged";
    } catch (const Playtest::Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("Modify"));
    }
    driver->Wait(2.5f);
    EXPECT_FALSE(Shown("firstBar"));
    EXPECT_FALSE(Shown("secondBar"));
    driver->Click("homeButton");
    driver->Until("JandorScene", 4);
}

TEST_F(RestorationTest, FoamIsLaidOnlyWhenTheFingerHasMovedFarEnough) {
    Open(0);
    const Object& foam = *Tools().foamParent;
    driver->Press(Playtest::Driver::At(0.5f, 0.45f));
    driver->Wait(0.2f);
    // The count is taken while the finger is still down, so both moves below continue the same
    // stroke and are measured against the same number.
    const int laid = foam.ChildCount();
    EXPECT_GE(laid, 1);
    driver->Move(driver->Pointer() + Vec2(2, 0), 0.5f);  // A hair's breadth on the screen.
    EXPECT_EQ(foam.ChildCount(), laid);
    driver->Move(driver->Pointer() + Vec2(200, 0), 0.5f);
    EXPECT_GT(foam.ChildCount(), laid);
    driver->Release();
}

TEST_F(RestorationTest, WaterRinsesFoamBlobsAway) {
    Open(0);
    Rub(2);
    const int laid = Tools().foamParent->ChildCount();
    ASSERT_GT(laid, 3);
    Manager().FoamingComplete();
    driver->Wait(1.2f);
    Rub(1.5f);
    // Leaves the rinsed blobs time to disappear before they are counted; the count has to fall
    // below what the foam phase laid.
    driver->Wait(0.8f);
    EXPECT_LT(Tools().foamParent->ChildCount(), laid);
}

}  // namespace
}  // namespace DIYCar
