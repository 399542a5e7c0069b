/*
 * Wins the first wash and follows the reward from the win panel into the player's coins. Win plays
 * the level and returns the amount shown on the panel, which the tests compare with the balance
 * after leaving by home, next or the advert button.
 */
#include "engine/ui/ui.h"
#include "hub/ui_manager.h"
#include "playtest/pilots.h"
#include "race/gm.h"
#include "restoration_fixture.h"
#include "support/service_log.h"

namespace DIYCar {
namespace {

class RestorationWinTest : public RestorationTest {
protected:
    int Win(const Setup& setup = {}) {
        Playtest::Autoplay(Open(0, setup), 120);
        driver->Wait(1);
        return std::stoi(FindObject("rewardText")->Require<Text>().GetText());
    }
};

// Without adverts, so that no interstitial stands over the panel.
constexpr std::string_view kNoAdverts = R"({"advertsAvailable": false})";

TEST_F(RestorationWinTest, HomeDuringTheCoinFlyKeepsTheRewardAndPaysItOnce) {
    const int reward = Win({.settings = std::string(kNoAdverts)});
    EXPECT_TRUE(reward == 10 || reward == 15 || reward == 20 || reward == 25) << reward;
    driver->Click("nextButton");
    // Goes home while the coins are still in flight; the later wait would let a second payment
    // show up in the balance.
    driver->Wait(0.3f);
    driver->Click("homeButton");
    driver->Until("JandorScene", 4);
    driver->Wait(2);
    EXPECT_EQ(UIManager::GetTotalCoin(), reward);
}

TEST_F(RestorationWinTest, HomeBeforeAnyPaymentPaysNothing) {
    Win();
    driver->Click("homeButton");
    driver->Until("JandorScene", 4);
    EXPECT_EQ(UIManager::GetTotalCoin(), 0);
}

TEST_F(RestorationWinTest, NextReplaysTheSceneWithTheNextLevelOrReturnsToTheRace) {
    const int reward = Win({.settings = std::string(kNoAdverts)});
    driver->Click("nextButton");
    driver->Wait(4);
    ASSERT_EQ(Scenes::ActiveName(), "Restore_Jandor");
    ASSERT_FALSE(Shown("winPanel"));
    EXPECT_EQ(UIManager::GetTotalCoin(), reward);
    EXPECT_EQ(Manager().levelNoDIY, 1);

    // With this flag set, the next button must lead back to the race scene instead of replaying
    // this one.
    GM::IsPlayingMiniGame = true;
    Playtest::Autoplay(*driver, 120);
    driver->Wait(1);
    driver->Click("nextButton");
    driver->Until("JandorScene", 5);
}

TEST_F(RestorationWinTest, AGrantedAdvertPaysTheMultipliedReward) {
    const int reward = Win();
    driver->Click("collectButton");
    WatchAdvert();
    driver->Wait(0.2f);
    const int paid = UIManager::GetTotalCoin();
    // The advert multiplies the reward by a whole number from 2 to 5, so a reward of 15 must pay
    // 30, 45, 60 or 75.
    EXPECT_GE(paid, 2 * reward);
    EXPECT_LE(paid, 5 * reward);
    EXPECT_EQ(paid % reward, 0);
}

}  // namespace
}  // namespace DIYCar
