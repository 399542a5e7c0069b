/*
 * Checks what leaving a finished level pays, saves and opens. A test starts a race with chosen
 * preferences, wins or calls UIManager directly, waits until the old GM is gone, and then reads
 * the preferences from disk, so a payment held only in memory fails. Other tests follow the
 * routing to skin offers and mini-games, read the dials at fixed angles, and check which panels
 * open over the reward.
 */
#include <set>

#include "hub/level_end/end_scene_ui.h"
#include "hub/reward/reward_meter.h"
#include "hub/ui_manager.h"
#include "race/race_test.h"
#include "support/service_log.h"

namespace {

class LevelEnd : public RaceTest {
protected:
    /// The store as a start after a kill would find it, once the saves begun have been written.
    int OnDisk(const char* key) const {
        Preferences::Settle();
        // A key that was not saved reads as 0. The file itself has to exist, since the result of
        // ReadFile is dereferenced.
        return Data::Parse(*ReadFile(dataFolder / "preferences.json")).Get(key, 0);
    }

    void UntilNextLevel() {
        // The Ref turns null when the old GM is destroyed. Call this while the old scene is still
        // there; later it would hold the new GM and wait in vain.
        const Ref<GM> old = GM::Instance();
        driver->Until([&] { return !old; }, 4, "the next scene");
    }
};

TEST_F(LevelEnd, NextSavesCoinsAndBothLevelKeysBeforeItsInterstitial) {
    // The two level keys start at different values, 4 and 50, so a mix-up between them shows: they
    // must become 5 and 51.
    auto& game = StartRace(R"({"current_scene": 4, "current_scene_text": 50, "LifeTimeScore": 5})");
    UIManager::Instance().IncreasePoints(30);
    UIManager::Instance().NextBtnInterstitial();
    game.Until("adClose", 1);
    game.Frame();
    // Read while the advert is still open: 5 + 30 = 35 has to be on disk already, in case the game
    // is killed during the advert.
    EXPECT_EQ(OnDisk("LifeTimeScore"), 35);
    EXPECT_EQ(OnDisk("current_scene"), 5);
    EXPECT_EQ(OnDisk("current_scene_text"), 51);
    game.Click("adClose");
    UntilNextLevel();
    EXPECT_EQ(UIManager::GetTotalCoin(), 35);
}

TEST_F(LevelEnd, AWatchedAdvertPaysWhatTheButtonShowedAndNothingPaysAgain) {
    auto& game = StartRace();
    Win(30);
    game.Wait(0.2f);
    game.Click("btnWatchAd");
    // Read right after the tap, so it is the value the player saw when the advert began, and the
    // payment must be 30 * 5 = 150.
    const int multiplier = UIManager::Instance().multiplyValue;
    EXPECT_EQ(multiplier, 5);
    WatchAdvert();
    // A second tap, a direct call and Next each try to be paid again; the balance must stay at 150
    // and the level at 1.
    game.Click("btnWatchAd");
    UIManager::Instance().MultiplyCoins(5);
    UIManager::Instance().NextBtnInterstitial();
    UntilNextLevel();
    EXPECT_EQ(OnDisk("LifeTimeScore"), 30 * multiplier);
    EXPECT_EQ(OnDisk("current_scene"), 1);
    EXPECT_EQ(ServiceLog::Count("DoubleCoinAdWatchCalled"), 1);
}

TEST_F(LevelEnd, TheSpinDialsNeedleSwingsAndItsNextPaysTheSingleRewardOnce) {
    auto& game = StartRace();
    Win(30);
    auto& dial = FindObject("spinMeter")->Require<SpinMeterLevelComplete>();
    std::set<int> read;
    // The frame advances in the loop header after each reading. The set drops repeats, so the
    // check is on which bands were met and not on how often.
    for (int frame = 0; frame < 90; ++frame, game.Frame()) read.insert(dial.GetCurrentMultiplier());
    EXPECT_EQ(read, (std::set<int>{2, 3, 5})) << "the needle sweeps every band of the dial";
    game.Click("nextButton");
    UntilNextLevel();
    // Next pays the plain 30, wherever the needle stood.
    EXPECT_EQ(OnDisk("LifeTimeScore"), 30);
    EXPECT_EQ(OnDisk("current_scene"), 1);
}

TEST_F(LevelEnd, WithoutAnAdvertTheSingleRewardIsPaid) {
    auto& game = StartRace("{}", R"("SpinAdRewardEnabled": 0)", false);
    Win(30);
    // With no advert to offer, btnWatchAd is missing, and the watchAdButton leads on with the
    // single reward.
    EXPECT_FALSE(FindObject("btnWatchAd"));
    game.Click("watchAdButton");
    UntilNextLevel();
    EXPECT_EQ(OnDisk("LifeTimeScore"), 30);
}

TEST_F(LevelEnd, TheLastLevelWrapsPastTheTeachingOnes) {
    StartRace(R"({"current_scene": 43, "current_scene_text": 43})", "", false);
    UIManager::Instance().NextBtnInterstitial();
    UntilNextLevel();
    // The scene goes from 43 back to 2, skipping 0 and 1, while the level number shown to the
    // player carries on to 44.
    EXPECT_EQ(OnDisk("current_scene"), 2);
    EXPECT_EQ(OnDisk("current_scene_text"), 44);
}

TEST_F(LevelEnd, EveryThirdLevelOffersASkinThatIsThenWorn) {
    auto& game = StartRace(R"({"current_scene": 2})");
    UIManager::Instance().NextBtnInterstitial();
    game.Until("btnLoseIt", 3);
    game.Click("btnWatchAd");
    WatchAdvert();
    UntilNextLevel();
    // Which skin is offered is not fixed, so the test asks only that it is not the default 1001,
    // and then that the rider has the texture of the saved id.
    EXPECT_NE(OnDisk("Skin"), 1001);
    EXPECT_EQ(Racer().player->skinnedMeshRenderer->Texture(), LoadTexture(fmt::format("Market/t{}", OnDisk("Skin"))));
}

TEST_F(LevelEnd, TheRoutingTakesTheMiniGamesInTurn) {
    auto& game = StartRace(R"({"current_scene": 2, "MiniGameplayCount": 4})", R"("MiniGameModifier": 3)");
    EXPECT_FALSE(FindObject("miniGamePanel"));
    UIManager::Instance().NextBtnInterstitial();
    game.Until("CarAttack", 3);
    EXPECT_TRUE(GM::IsPlayingMiniGame);
    // The turn is already saved when the mini-game opens, so the next one goes on from 5.
    EXPECT_EQ(OnDisk("MiniGameplayCount"), 5);
}

TEST_F(LevelEnd, EachDialReadsItsBands) {
    using Readings = std::vector<std::pair<float, int>>;
    // Each pair is a needle angle in degrees and the multiplier expected there. Bands may run
    // across zero: the half dial reads 5 at 0 and also at 340. Beside the dial the answer may be
    // 0, as at 120.
    const std::pair<const char*, Readings> dials[] = {
        {"reward/wide_dial", {{20, 1}, {140, 2}, {129, 3}, {90, 5}, {100, 4}, {45, 2}, {39.9f, 2}, {50, 3}}},
        {"reward/half_dial", {{120, 0}, {90, 2}, {0, 5}, {340, 5}, {320, 3}, {280, 2}, {25, 3}}},
        {"reward/narrow_dial", {{32, 2}, {10, 4}, {0, 5}, {355, 5}, {350, 4}, {330, 2}, {340, 3}}},
    };
    StartRace();
    for (const auto& [dial, readings] : dials) {
        auto& meter = Spawn(dial, &UIManager::Instance().Self()).Require<RewardMeter>();
        for (const auto& [angle, multiplier] : readings) {
            // No frame runs between setting the needle and reading it, so its own swing cannot
            // move it away from the angle.
            meter.indicator->SetEuler({0, 0, angle});
            EXPECT_EQ(meter.GetCurrentMultiplier(), multiplier) << dial << " at " << angle;
        }
    }
}

// The first three members become the preferences of a start, and board and wheel say which panels
// must then be found.
struct PanelsCase {
    int level, keys;
    bool spinFree, board, wheel;
};

// GoogleTest calls this for failure messages; without it the case would be printed as raw bytes.
void PrintTo(const PanelsCase& c, std::ostream* out) {
    *out << "level " << c.level << ", " << c.keys << " keys, spin " << (c.spinFree ? "free" : "taken");
}

class PanelsOverTheReward : public LevelEnd, public testing::WithParamInterface<PanelsCase> {};

TEST_P(PanelsOverTheReward, OpenForAFullSetOfKeysAndAFreeSpin) {
    const PanelsCase& c = GetParam();
    // A spin taken in the future leaves none free now.
    StartRace(fmt::format(R"({{"current_scene": {}, "puzzleGameUnlockedKeysAmount": {}{}}})", c.level, c.keys,
                          c.spinFree ? "" : R"(, "PreviousTime": 2000000000)"));
    Win(10);
    EXPECT_EQ(FindObject("tapToOpen") != nullptr, c.board);
    EXPECT_EQ(FindObject("uiSpinButton") != nullptr, c.wheel);
}

// The cases vary one condition at a time. The board needs level 5 and all three keys, so two keys
// are not enough; the wheel needs a free spin and shows at level 2 but not at level 1.
INSTANTIATE_TEST_SUITE_P(, PanelsOverTheReward,
                         testing::Values(PanelsCase{1, 3, true, false, false}, PanelsCase{2, 3, true, false, true},
                                         PanelsCase{2, 3, false, false, false}, PanelsCase{5, 3, true, true, true},
                                         PanelsCase{5, 3, false, true, false}, PanelsCase{5, 2, false, false, false}),
                         [](const auto& info) {
                             // Test names have to be unique and made of letters and digits, so all
                             // three inputs go in, as in Level5Keys3SpinTaken.
                             const PanelsCase& c = info.param;
                             return fmt::format("Level{}Keys{}{}", c.level, c.keys,
                                                c.spinFree ? "SpinFree" : "SpinTaken");
                         });

}  // namespace
