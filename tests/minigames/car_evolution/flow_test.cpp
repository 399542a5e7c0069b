/*
 * Plays whole levels from the start panel to the reward or the retry and checks what is stored and
 * paid on the way. The pilots drive the levels that have to be run, while tests of the ending
 * itself call LevelComplete or LevelFail directly. The next level and a retry load the same scene
 * again, so the waits look for signs of a fresh level and not just for the scene's name.
 */
#include "hub/ui_manager.h"
#include "minigames/car_evolution/car_evolution_fixture.h"
#include "playtest/pilots/car_evolution.h"
#include "race/gm.h"

namespace {

using namespace CarEvolution;

class EveryLevel : public CarEvolutionTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonByThePilotAndPaysItsCashOnNext) {
    Enter(GetParam());
    // Levels are stored counting from 0 and named from 101, so parameter 5 is the level \"106\".
    EXPECT_EQ(Game::Managers::LevelPrefabLoader::Instance()->currentLvlPrefab->name, std::to_string(101 + GetParam()));
    Playtest::CarEvolution::Play(*driver);
    // Copied now, because the count is back at 0 once the next level has loaded.
    const int cash = Game::Cash::i;
    EXPECT_GT(cash, 0);
    EXPECT_EQ(Stored(kCoinCountKey), cash);
    EXPECT_EQ(FindObject("Hud")->Require("CurrencySlot/txtTotalResource").Require<Text>().GetText(),
              std::to_string(cash));
    driver->Wait(0.5f);
    driver->Click("nextButton");
    EXPECT_EQ(UIManager::GetTotalCoin(), cash);
    // The last level leads back to the first: after 5 comes 6 % 6 = 0.
    EXPECT_EQ(Stored(kCurrentLevelKey), (GetParam() + 1) % 6);
    EXPECT_EQ(Stored("current_scene_text"), 1);
    EXPECT_EQ(Stored("InGameLevelCount"), 2);
    // The scene has the same name before and after the reload; only the cleared cash and the start
    // panel tell that the new level is up.
    driver->Until([] { return Scenes::ActiveName() == "CarEvMiniGame" && !Game::Cash::i && FindObject("startPanel"); },
                  5, "the next level");
    EXPECT_EQ(Game::Managers::LevelPrefabLoader::Instance()->currentLvlPrefab->name,
              std::to_string(101 + (GetParam() + 1) % 6));
}

INSTANTIATE_TEST_SUITE_P(CarEvolution, EveryLevel, testing::Range(0, 6));

TEST_F(CarEvolutionTest, ALevelLostToAnObstacleIsPlayedAgainAndCanThenBeWon) {
    Enter(1);
    Playtest::CarEvolution::LoseToObstacle(*driver);
    // The outcome must be None again as well, which tells the reloaded level from the one just
    // lost.
    driver->Until(
        [] { return FindObject("startPanel") && Game::Managers::GameManager::Instance()->Outcome() == Ending::None; },
        5, "the level again");
    EXPECT_EQ(Stored(kCurrentLevelKey), 1);
    EXPECT_EQ(Game::Managers::LevelPrefabLoader::Instance()->currentLvlPrefab->name, "102");
    Playtest::CarEvolution::Play(*driver);
}

TEST_F(CarEvolutionTest, TheRivalWinsAgainstAPlayerWhoDoesNotTap) {
    Enter(2);
    Playtest::CarEvolution::LoseToRival(*driver);
    driver->Until("startPanel", 5);
    EXPECT_EQ(Stored(kCurrentLevelKey), 2);
}

using Ending = Game::Managers::GameManager::Ending;

/// A run that ends at the strip on a bad gate, then a drag race at some rate of taps.
struct BadRun {
    // Counted from 0; the printed name adds 101.
    int level;
    bool steers;  ///< Through every bad gate; otherwise not at all.
    float tapsPerSecond;
    Ending ending;
};

void PrintTo(const BadRun& run, std::ostream* out) {
    *out << 101 + run.level << (run.steers ? " through the bad gates, " : " unsteered, ") << run.tapsPerSecond
         << " taps a second";
}

class AfterABadGate : public CarEvolutionTest, public testing::WithParamInterface<BadRun> {};

TEST_P(AfterABadGate, TheTapsStillDecideTheDragRace) {
    const BadRun& run = GetParam();
    Enter(run.level);
    // The gates in the order they were passed, such as \"GB\". It is declared before the listener,
    // and so destroyed after it, because the handlers write into it.
    std::string gates;
    const Owner listener;
    GoodGates::OnGoodPartsGateEntry.Subscribe(&listener, [&] { gates += 'G'; });
    BadGates::OnBadPartsGateEntry.Subscribe(&listener, [&] { gates += 'B'; });
    const auto ending = run.steers ? Playtest::CarEvolution::TakeTheBadGates(*driver, run.tapsPerSecond)
                                   : Playtest::CarEvolution::LetItRun(*driver, run.tapsPerSecond);
    // An assertion that ends the test, because back() on an empty string is undefined.
    ASSERT_FALSE(gates.empty());
    EXPECT_EQ(gates.back(), 'B') << gates;
    EXPECT_EQ(ending, run.ending);
}

// The second and third runs take the same level through the same gates and differ only in the
// taps, 8 a second against none, so the taps alone turn the win into a loss.
INSTANTIATE_TEST_SUITE_P(CarEvolution, AfterABadGate,
                         testing::Values(BadRun{0, false, 8, Ending::Won}, BadRun{1, true, 8, Ending::Won},
                                         BadRun{1, true, 0, Ending::Lost}));

TEST_F(CarEvolutionTest, TheFirstRivalLosesEvenToAPlayerWhoDoesNotTap) {
    Enter(0);
    // The pilot fails at losing and throws. The outcome checked next shows that it was because the
    // level was won.
    EXPECT_THROW(Playtest::CarEvolution::LoseToRival(*driver), Playtest::Failure);
    EXPECT_EQ(Game().Outcome(), Ending::Won);
}

TEST_F(CarEvolutionTest, ALevelEndsOnceAndItsFirstEndingHolds) {
    Begin();
    int fails = 0;
    int wins = 0;
    const Owner listener;
    Game().OnLevelFail.Subscribe(&listener, [&] { ++fails; });
    Game().OnLevelComplete.Subscribe(&listener, [&] { ++wins; });
    // Only the first call may count. The failure and the second win must raise no event, change no
    // outcome and leave the level count at 2.
    Game().LevelComplete();
    Game().LevelFail();
    Game().LevelComplete();
    EXPECT_EQ(Game().Outcome(), Ending::Won);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(Stored("InGameLevelCount"), 2) << "counted once";
    driver->Wait(4.5f);
    EXPECT_TRUE(driver->CanClick("nextButton"));
    EXPECT_FALSE(FindObject("failText"));
}

TEST_F(CarEvolutionTest, ALostLevelCannotBeWonDuringItsFade) {
    Begin();
    Game().LevelFail();
    Game().LevelFail();
    Game().LevelComplete();
    EXPECT_EQ(Game().Outcome(), Ending::Lost);
    // Lets the fade of the lost level run on, in case the late win still brings up a reward panel.
    driver->Wait(2.5f);
    EXPECT_FALSE(FindObject("nextButton"));
}

TEST_F(CarEvolutionTest, ALevelStartsWithNoCashLeftFromTheLastOne) {
    // Plants 7 notes in the preferences before the scene starts; both the stored and the live
    // count must be cleared by the time the start panel shows.
    Enter(0, false, R"(, "CoinCount_Level": 7)");
    EXPECT_EQ(Stored(kCoinCountKey), 0);
    EXPECT_EQ(Game::Cash::i, 0);
}

/// Wins the level at once with three notes of cash, and waits for the reward panel.
class RewardPanel : public CarEvolutionTest {
protected:
    /// Wins at the start with `cash` notes counted; the car takes more on its way while the panel comes.
    int WinWithCash(int cash, const std::string& settings = "{}") {
        Start("CarEvMiniGame", {.preferences = R"({"TutorialShown": 1})", .settings = settings});
        driver->Click("startPanel");
        // Set after the scene has started, because starting a level clears the stored count. The
        // panel's own figure is returned, since it may be higher than the cash set here.
        Preferences::SetInt(kCoinCountKey, cash);
        Game().LevelComplete();
        driver->Until("nextButton", 5);
        driver->Wait(0.3f);
        return std::stoi(FindObject("txtReward")->Require<Text>().GetText());
    }
    // The amount on the advert's button, a multiple of the reward.
    static int Shown() { return std::stoi(FindObject("txtReward2X")->Require<Text>().GetText()); }
};

TEST_F(RewardPanel, OffersTheAdvertFirstAndNextTwoSecondsLater) {
    Start("CarEvMiniGame", {.preferences = R"({"TutorialShown": 1})"});
    driver->Click("startPanel");
    Game().LevelComplete();
    driver->Until("watchAdButton", 3);
    driver->Wait(1.8f);
    EXPECT_TRUE(driver->CanClick("watchAdButton"));
    EXPECT_FALSE(FindObject("nextButton"));
    // The two waits straddle the two seconds: at 1.8 s the next button is still missing, at 2.2 s
    // it can be clicked.
    driver->Wait(0.4f);
    EXPECT_TRUE(driver->CanClick("nextButton"));
}

TEST_F(RewardPanel, PaysThroughTheAdvertWhatItsButtonShowsWhateverTheAdvertAnswers) {
    const int reward = WinWithCash(3, R"({"advertsAvailable": false})");
    EXPECT_GE(reward, 3);
    driver->Click("watchAdButton");
    // Read after the click, so that it is the amount the player settled for. For a reward of 3 it
    // can be 6, 9, 12 or 15.
    const int shown = Shown();
    EXPECT_EQ(shown % reward, 0);
    EXPECT_GE(shown, reward * 2);
    EXPECT_LE(shown, reward * 5);
    driver->Until([] { return Scenes::ActiveName() == "CarEvMiniGame" && FindObject("startPanel"); }, 5,
                  "the next level");
    EXPECT_EQ(UIManager::GetTotalCoin(), shown);
    EXPECT_EQ(Stored(kCurrentLevelKey), 1);
}

TEST_F(RewardPanel, PaysOnceWhenTheHomeButtonIsPressedDuringTheCoinFly) {
    const int reward = WinWithCash(3);
    driver->Click("nextButton");
    // Short enough that the coins are still flying when the home button is pressed. Leaving must
    // neither lose the reward nor pay it twice.
    driver->Wait(0.2f);
    driver->Click("homeButton");
    driver->Until("JandorScene", 5);
    driver->Wait(1);
    EXPECT_EQ(UIManager::GetTotalCoin(), reward);
    EXPECT_EQ(Stored(kCurrentLevelKey), 1) << "the won level stays won";
}

TEST_F(RewardPanel, ReturnsToTheRaceWhenTheRaceSentThePlayer) {
    const int reward = WinWithCash(2);
    // Set once the panel is up, just before the click that acts on it. The same button then leads
    // back to the race instead of the next level, and the flag is cleared on the way.
    GM::IsPlayingMiniGame = true;
    driver->Click("nextButton");
    driver->Until("JandorScene", 5);
    EXPECT_FALSE(GM::IsPlayingMiniGame);
    EXPECT_EQ(UIManager::GetTotalCoin(), reward);
}

}  // namespace
