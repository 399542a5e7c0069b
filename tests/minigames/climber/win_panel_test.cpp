/*
 * Wins a real race and then follows the reward from the panel to the coin total. Win returns the
 * base amount read from the panel, and the tests compare the total with it after leaving for the
 * hub. That shows both a payment that went missing and one made twice.
 */
#include "climber_fixture.h"
#include "engine/ui/ui.h"
#include "hub/ui_manager.h"
#include "race/gm.h"

namespace project::climber {
namespace {

class ClimberWinTest : public ClimberTest {
protected:
    /// Wins the first level, and answers the reward on offer.
    int Win(const std::string& settings) {
        // Starts in the store, so the pilot has to get from there to the race by itself.
        Playtest::Autoplay(OpenStore({.settings = settings}), 30);
        driver->Wait(1);
        EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 1);
        return std::stoi(FindObject("rewardText")->Require<Text>().GetText());
    }
};

}  // namespace

TEST_F(ClimberWinTest, HomeDuringTheFlyPaysNoSecondTimeAndLosesNothing) {
    const int reward = Win(R"({"advertsAvailable": false})");
    driver->Click("collectButton");
    driver->Wait(0.5f);
    EXPECT_EQ(UIManager::GetTotalCoin(), 0) << "no advert, no payment";
    driver->Click("nextButton");
    driver->Click("homeButton");
    driver->Click("homeButton");
    driver->Until("JandorScene", 4);
    // Waits on in the hub so that a second payment still under way would be counted.
    driver->Wait(3);
    EXPECT_EQ(UIManager::GetTotalCoin(), reward);
}

TEST_F(ClimberWinTest, AnAdvertMultipliesTheRewardAndAGameEnteredFromTheRaceReturnsThere) {
    const int reward = Win("{}");
    // With this flag set, collecting leads back to JandorScene and not to the next level.
    GM::IsPlayingMiniGame = true;
    driver->Click("collectButton");
    WatchAdvert();
    driver->Wait(0.2f);
    const int shown = std::stoi(FindObject("reward2X_Text")->Require<Text>().GetText());
    driver->Until("JandorScene", 4);
    EXPECT_GE(shown, 2 * reward);
    EXPECT_EQ(UIManager::GetTotalCoin(), shown);
}

}  // namespace project::climber
