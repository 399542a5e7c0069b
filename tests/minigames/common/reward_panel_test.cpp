/*
 * Tests the shared reward panel alone, spawned from data into another game's scene, so no level
 * has to be won first. Each test opens it with two switches, whether adverts are available and
 * whether it pays before one, then presses buttons and compares the coin total with the amount
 * shown. The scene reached afterwards tells which way out the panel took.
 */
#include <fmt/core.h>

#include "hub/ui_manager.h"
#include "minigames/common/mini_game_reward_panel.h"
#include "race/gm.h"
#include "support/game/game_test.h"

namespace {

/// A copy of the panel with a home button, as the parking, climbing and restoration games have.
class HomePanel : public MiniGameRewardPanel {
public:
    HomePanel() : MiniGameRewardPanel(kHomePanelNames) {}
};

class MiniGameReward : public GameTest {
protected:
    /// Opens a panel worth 20 coins, in a scene that is not the hub.
    Playtest::Driver& Open(bool paysBeforeAdvert, bool adverts) {
        auto& game = Start("ItemCollection", {.settings = fmt::format(R"({{"advertsAvailable": {}}})", adverts)});
        // Registered before the spawn, because the data below names the component. The single
        // entry in RewardList makes the base reward certain to be 20.
        RegisterComponent<HomePanel>("HomePanel");
        panel =
            Spawn(Data::Parse(fmt::format(R"({{"template": "reward/level_panel", "canvas": {{"order": 40}}, "HomePanel":
            {{"RewardList": [20], "advertPlacement": "Test", "paysBeforeAdvert": {}}}}})",
                                          paysBeforeAdvert)));
        game.Wait(0.25f);
        return game;
    }

    void UntilLeft() {
        // The reference turns false when the panel is destroyed with its scene. Waiting for a
        // scene name would not do, as the next level has the same name as the current one.
        driver->Until([&] { return !panel; }, 3, "the panel's scene to end");
    }

    Ref<Object> panel;
};

TEST_F(MiniGameReward, IsStoredAtThePressAndOnlyOnce) {
    auto& game = Open(false, false);
    game.Click("collectButton");
    EXPECT_EQ(UIManager::GetTotalCoin(), 0) << "a refused advert leaves the panel waiting";
    game.Click("nextButton");
    EXPECT_EQ(UIManager::GetTotalCoin(), 20);
    // Pressed after the reward is stored, these may add nothing to the 20. The last press is on
    // the home button, and the hub is where the panel ends up.
    for (const char* button : {"collectButton", "nextButton", "homeButton"}) game.Click(button);
    UntilLeft();
    EXPECT_EQ(UIManager::GetTotalCoin(), 20);
    EXPECT_EQ(Scenes::ActiveName(), "JandorScene");
}

TEST_F(MiniGameReward, IsMultipliedByAWatchedAdvertAndLeadsToTheNextLevel) {
    Open(false, true).Click("collectButton");
    EXPECT_EQ(UIManager::GetTotalCoin(), 0);
    WatchAdvert();
    // Read before the wait, since the text goes with the scene. At least double the base of 20 is
    // expected.
    const int shown = std::stoi(panel->Require("reward2X_Text").Require<Text>().GetText());
    UntilLeft();
    EXPECT_GE(shown, 40);
    EXPECT_EQ(UIManager::GetTotalCoin(), shown);
    EXPECT_EQ(Scenes::ActiveName(), "ItemCollection");
}

// Paying before the advert means that a refused one still multiplies the reward. The flag that led
// back to the race must be cleared on the way, or it would affect the next mini game.
TEST_F(MiniGameReward, OfACarGameIsMultipliedEvenWithoutAnAdvertAndLeadsBackToTheRace) {
    auto& game = Open(true, false);
    GM::IsPlayingMiniGame = true;
    game.Click("collectButton");
    const int shown = std::stoi(panel->Require("reward2X_Text").Require<Text>().GetText());
    UntilLeft();
    EXPECT_GE(shown, 40);
    EXPECT_EQ(UIManager::GetTotalCoin(), shown);
    EXPECT_EQ(Scenes::ActiveName(), "JandorScene");
    EXPECT_FALSE(GM::IsPlayingMiniGame);
}

}  // namespace
