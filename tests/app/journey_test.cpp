// A new player's way through the whole game, by the pointer alone: ten race levels with what comes between them,
// the reward screens, a purchase, a tournament race, every mini-game and back, and a restart that keeps it all.

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/rect.h"
#include "race/gm.h"
#include "support/game/game_test.h"

namespace {

using Playtest::Driver;

/// In a mini-game's way home: its pilot plays a level to the end first.
constexpr const char* kPlay = "";

/// The mini-games of the hub's panel, with the buttons that lead home from each.
const std::vector<std::pair<std::string, std::vector<std::string>>> kMiniGames = {
    {"CarAttack", {"homeButton"}},      {"ScribbleClimb", {"crossButton", "homeButton"}},
    {"Level1", {"homeButtonInGame"}},   {"Restore_Jandor", {"homeButton"}},
    {"TankBrawl", {kPlay, "btnCross"}}, {"CarEvMiniGame", {"homeButton"}},
};

int Stored(const char* key) {
    return Preferences::GetInt(key);
}

class Journey : public GameTest {
protected:
    /// Whatever stands between one race and the next is answered as a player would: an advert is watched to its
    /// end, a first offer of each kind is taken and later ones declined, greetings are closed.
    void ClearTheWay() {
        constexpr int kQuietRounds = 4;  // Of 0.3 s: an advert may come a moment after the tap that asked for it.
        for (int quiet = 0; quiet < kQuietRounds;) {
            driver->Wait(0.3f);
            ++quiet;
            if (driver->CanClick("adClose")) {
                WatchAdvert();
            } else if (driver->CanClick("btnWatchAdPlay") && !tookBonus) {
                tookBonus = true;
                driver->Click("btnWatchAdPlay");
            } else if (driver->CanClick("btnWatchAd") && driver->CanClick("btnLoseIt") && !tookOffer) {
                tookOffer = true;
                driver->Click("btnWatchAd");
            } else if (const char* no =
                           FirstClickable({"btnNoThanks", "btnLoseIt", "crossBtn", "crossButton", "uiCrossButton"})) {
                driver->Click(no);
            } else {
                continue;
            }
            quiet = 0;
        }
    }

    const char* FirstClickable(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            if (driver->CanClick(name)) return name;
        }
        return nullptr;
    }

    /// Plays the level in front of the player to its end panel and takes the reward.
    void PlayRaceLevel() {
        ClearTheWay();
        Playtest::Autoplay(*driver, 150);
        driver->Wait(1.5f);
        driver->Until("nextButton", 6);
        ClearTheWay();
        LeaveThisRace("nextButton");
    }

    /// Presses the button and waits for the next race to stand, answering what comes in between.
    void LeaveThisRace(const char* button) {
        const Ref<Object> race = GM::Instance().Self();
        driver->Click(button);
        for (int round = 0; round < 10 && race; ++round) ClearTheWay();
        ASSERT_FALSE(race) << "the race did not make way for the next";
        ClearTheWay();
    }

    /// Taps the hub's entry for a mini-game, waits for it, and leaves it again by its home button.
    void VisitMiniGame(const std::string& scene, const std::vector<std::string>& way) {
        const Object* entry = FindObject("miniGame_" + scene);
        ASSERT_TRUE(entry) << scene << " has no entry in the hub's panel";
        driver->Tap(entry->Position());
        driver->Until(scene, 3);
        driver->Wait(1.5f);
        if (driver->CanClick("adClose")) WatchAdvert();
        for (const std::string& button : way) {
            if (button == kPlay) {
                Playtest::Autoplay(*driver, 90);
                driver->Wait(2);
                continue;
            }
            driver->Until(button, 3);
            driver->Click(button);
            driver->Wait(0.5f);
        }
        driver->Until(GM::kSceneName, 5);
        ClearTheWay();
    }

    void Restart() {
        driver.reset();
        driver.emplace(App::Options{dataFolder.Path(), {540, 960}, 2, false});
        driver->Enter(GM::kSceneName);
        ClearTheWay();
    }

    bool tookBonus = false;
    bool tookOffer = false;
};

TEST_F(Journey, FromAnEmptyFolderThroughEveryScreenAndBackAfterARestart) {
    // Start-up runs from the loading scene on the empty folder, and hands on to the race.
    Start(GM::kSceneName);

    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("race level " + std::to_string(level + 1));
        PlayRaceLevel();
        EXPECT_GE(Stored("current_scene_text"), level + 1);
    }
    EXPECT_TRUE(tookBonus);
    EXPECT_TRUE(tookOffer);
    EXPECT_EQ(Stored("isAppRated"), 1) << "the review prompt was never shown";

    // The chest board and the wheel.
    driver->Click("btnPgBoard");
    driver->Wait(1);
    driver->Click("4");
    driver->Wait(3);
    driver->Click("crossBtn");
    driver->Wait(1);
    driver->Click("btnSpinWheel");
    driver->Wait(1);
    driver->Click("uiSpinButton");
    driver->Wait(7);
    if (driver->CanClick("btnClaim")) driver->Click("btnClaim");
    driver->Wait(1);
    driver->Click("uiCrossButton");
    ClearTheWay();
    const int coins = Stored("LifeTimeScore");
    EXPECT_GT(coins, 0);

    // A purchase in the market, worn in the next race.
    driver->Click("btnMarket");
    driver->Until("btnPlay", 3);
    driver->Click("item4002");
    driver->Click("btnBuy");
    driver->Wait(1);
    driver->Click("btnPlay");
    driver->Until(GM::kSceneName, 3);
    EXPECT_EQ(Stored("Hat"), 4002);
    EXPECT_LT(Stored("LifeTimeScore"), coins);

    // A tournament race against the rival, and back to the levels.
    driver->Click("btnEvent");
    driver->Wait(1);
    LeaveThisRace("EventStartAd");
    EXPECT_EQ(Stored("GameMode"), 1);
    Playtest::Autoplay(*driver, 150);
    driver->Until("btnEventClose", 5);
    LeaveThisRace("btnEventClose");
    EXPECT_EQ(Stored("GameMode"), 0);

    for (const auto& [scene, way] : kMiniGames) {
        SCOPED_TRACE(scene);
        VisitMiniGame(scene, way);
    }

    const int level = Stored("current_scene_text");
    const int balance = Stored("LifeTimeScore");
    Restart();
    EXPECT_EQ(Stored("current_scene_text"), level);
    EXPECT_EQ(Stored("LifeTimeScore"), balance);
    EXPECT_EQ(Stored("Hat"), 4002);
    PlayRaceLevel();
    EXPECT_EQ(Stored("current_scene_text"), level + 1);
}

TEST_F(Journey, WithTheModifierSetTheRaceLeadsToEachMiniGameInTurnAndBack) {
    Start(GM::kSceneName, {.preferences = R"({"current_scene": 1, "current_scene_text": 1})",
                           .settings = R"({"remote": {"MiniGameModifier": 1}})"});
    std::vector<std::string> visited;
    for (int round = 0; round < 3; ++round) {
        PlayRaceLevel();
        driver->Until([] { return Scenes::ActiveName() != GM::kSceneName; }, 8, "a mini-game");
        visited.push_back(Scenes::ActiveName());
        driver->Wait(1);
        Playtest::Autoplay(*driver, 150);
        driver->Wait(1.5f);
        driver->Until("nextButton", 6);
        driver->Click("nextButton");
        ClearTheWay();
        driver->Until(GM::kSceneName, 8);
    }
    EXPECT_EQ(std::set<std::string>(visited.begin(), visited.end()).size(), 3u);
}

}  // namespace
