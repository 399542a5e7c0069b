/*
 * Plays matches in the arena through the scripted driver and checks their outcome, their panels
 * and the coins they pay. The fixture tests reach a known moment with Enter, Begin or Win, then
 * force the ending by cutting the clock or by setting one car down on another. The standings test
 * needs no scene.
 */
#include "minigames/car_attack/building.h"
#include "minigames/car_attack/leaderboards.h"
#include "minigames/car_attack/match_fixture.h"
#include "minigames/car_attack/results.h"
#include "playtest/pilots/car_attack.h"
#include "race/gm.h"

namespace {

using namespace CarAttack;

TEST(CarAttackStandings, KeepTheFirstNameOfEachOfTheFourHighestLevels) {
    std::string rows;
    // Equal levels are settled by name, not by input order: B9 comes before A9, yet A is kept, and
    // D4 beats E4. Levels 9, 6, 4 and 3 fill the four places, so G2 drops out.
    for (const Standing& car : FinalStandings({{"G", 2}, {"E", 4}, {"B", 9}, {"D", 4}, {"A", 9}, {"F", 3}, {"C", 6}})) {
        rows += car.name + std::to_string(car.level);
    }
    EXPECT_EQ(rows, "A9C6D4F3");
}

TEST_F(CarAttackTest, ThePilotWinsWithABigBuildingSmashed) {
    Enter();
    Playtest::Autoplay(*driver, 60);
    EXPECT_TRUE(std::ranges::any_of(FindComponents<Building>(), [](const Building* building) {
        return !building->voxels && building->Self().Find("lockSign");
    }));
}

TEST_F(CarAttackTest, ThePilotLosesToAStrongerCarAndCanPlayAgain) {
    Enter();
    Playtest::LoseCarAttack(*driver);
    driver->Until("startButton", 3);
    Playtest::Autoplay(*driver, 60);
}

TEST_F(CarAttackTest, AWonMatchCannotBeLost) {
    Begin();
    SetSecondsLeft(0.1f);
    driver->Wait(0.2f);
    // The 0.2 s wait has outlasted the 0.1 s on the clock, so the stronger car arrives after the
    // win.
    Ram(Rival("Sheriff"), Player());
    driver->Wait(3);
    EXPECT_EQ(State(), MatchState::Won);
    EXPECT_TRUE(FindObject("_uiPanel"));
    EXPECT_FALSE(FindObject("Leaderboard"));
}

TEST_F(CarAttackTest, ALostMatchCannotBeWonDuringItsFade) {
    Begin();
    const Owner listener;
    TimerCarAttack::OnTimerEnd.Subscribe(&listener, [] { ADD_FAILURE() << "the match was won"; });
    SetSecondsLeft(0.2f);
    Ram(Rival("Sheriff"), Player());
    driver->Until("startButton", 3);
}

TEST_F(CarAttackTest, AnEatenCarKeepsItsRows) {
    Begin();
    Ram(Rival("Vera"), Rival("Sheriff"));
    driver->Wait(0.1f);
    EXPECT_EQ(TextOf("name2"), "Vera");
    SetSecondsLeft(0);
    driver->Until("_uiPanel", 4);
    driver->Frame();
    EXPECT_EQ(TextOf("finalLevel1"), "20");
    EXPECT_EQ(TextOf("finalName2") + TextOf("finalLevel2"), "Vera14");
}

TEST_F(CarAttackTest, LeavingDuringTheCoinFlyKeepsTheCoins) {
    Win({.preferences = R"({"LifeTimeScore": 5})"});
    driver->Click("nextButton");
    driver->Wait(0.3f);
    driver->Click("homeButton");
    WatchAdvert();
    driver->Until("JandorScene", 1);
    driver->Wait(3);
    // The 5 coins stored beforehand plus 100 for the win, although the scene was left before the
    // coins had landed.
    EXPECT_EQ(Preferences::GetInt("LifeTimeScore"), 105);
}

TEST_F(CarAttackTest, TheAdvertButtonPaysTheMultipleOnceEvenWithoutAnAdvertAndReturnsToTheRace) {
    Win({.settings = R"({"advertsAvailable": false})"});
    GM::IsPlayingMiniGame = true;
    driver->Click("watchAdButton");
    const int multiplier = FindComponent<LevelCompletePanelCarAttack>()->GetCurrentMultiplier();
    EXPECT_GE(multiplier, 2);
    // This second press must add nothing: with a multiplier of 3 the total is 300, not 400.
    driver->Tap(Vec2(FindObject("nextButton")->Position()));
    driver->Until("JandorScene", 3);
    EXPECT_EQ(Preferences::GetInt("LifeTimeScore"), 100 * multiplier);
}

}  // namespace
