/*
 * Plays the season pass through its panel: how long a season lasts, how stars open the twenty
 * tiers, and what claims on the free and VIP sides give. A test seeds saved values such as stars,
 * claims or the start time as JSON, opens the panel and reads rows, labels and counters back.
 * Values changed while the panel is closed are checked on its next opening. Time passes by jumps
 * of WallClock or by a start time set in the past. The last test reads the tier table alone,
 * without a scene.
 */
#include <nlohmann/json.hpp>

#include "engine/core/wall_clock.h"
#include "engine/storage/safe_file.h"
#include "hub/chest_board/pg_board.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/market/market_data_manager.h"
#include "hub/season_pass/panel_free_pass.h"
#include "hub/spin_wheel/panel_spin_wheel.h"
#include "hub/ui_manager.h"
#include "race/race_test.h"

namespace {

class SeasonPass : public HubPanelTest {
protected:
    SeasonPass() : HubPanelTest("btnSeasonPass", "crossButton") {}

    static std::vector<PassItem*> Rows() { return FindComponents<PassItem>(); }
    // Rows count from zero but stored claims from one, so row 0 belongs to the claims Free 1 and
    // Vip 1. A row that does not exist makes at() throw.
    static Object& Row(int index) { return Rows().at(static_cast<std::size_t>(index))->Self(); }
    static bool Shows(int row, const char* part) { return Row(row).Require(part).IsActive(); }
    static float Fill(int row) { return Row(row).Require("fillImage").Require<Image>().fillAmount; }
    static int ShownClaimButtons() {
        int shown = 0;
        // A bool adds 0 or 1, so twenty open tiers with nothing claimed give 40.
        for (int i = 0; i < std::ssize(Rows()); ++i) shown += Shows(i, "freeClaimButton") + Shows(i, "vipClaimButton");
        return shown;
    }
    static std::string Remaining() { return FindObject("remainingUnlockTimeText")->Require<Text>().GetText(); }
    /// Brings the row into the list's view and taps one of its buttons.
    void Claim(int row, const char* side) {
        FindComponent<PanelFreePass>()->ScrollTo(row);
        // The button's position is read after the list has come to rest; taken earlier, the tap
        // would land where the row used to be.
        driver->Wait(kSettle + 0.1f);
        driver->Tap(Vec2(Row(row).Require(side).Position()));
        driver->Wait(kSettle);
    }
};

TEST_F(SeasonPass, TheSeasonStartsAtTheFirstOpeningAndLastsFifteenDays) {
    Open();
    // The two times may be read on either side of a full second, hence the tolerance of 1.
    EXPECT_NEAR(Preferences::GetInt(PanelFreePass::startTimeKey), PanelFreePass::GetTime(), 1);
    driver->Wait(1);
    EXPECT_EQ(Remaining(), "14d:23h:59m:59s");
    Close();
    // Fifteen days less 3 days and 1 hour leave 11d:23h, and the two seconds of play bring that to
    // 11d:22h:59m:58s.
    WallClock::Jump(3 * 86400 + 3600);
    OpenAgain();
    EXPECT_EQ(Remaining(), "11d:22h:59m:58s") << "two seconds of play besides the jump";
}

TEST_F(SeasonPass, AnExpiredSeasonTakesStarsAndClaimsAndCloses) {
    // The season ended five seconds ago, so the panel finds it over while open. The doubled braces
    // in the format string are fmt's escape for the literal ones of the JSON.
    const int start = static_cast<int>(WallClock::Now()) - PanelFreePass::UnlockTime - 5;
    Open(fmt::format(R"({{"StarCountKey": 90, "Free1": 1, "Vip3": 1, "KeyStartTimeSessionPass": {}}})", start));
    driver->Wait(1);
    EXPECT_FALSE(FindComponent<PanelFreePass>());
    EXPECT_EQ(PanelFreePass::StarCount(), 0);
    EXPECT_FALSE(PanelFreePass::IsClaimed("Free", 1));
    EXPECT_FALSE(PanelFreePass::IsClaimed("Vip", 3));
    // With the start time gone as well, the next opening counts as a first one and gets the full
    // fifteen days.
    EXPECT_FALSE(Preferences::HasKey(PanelFreePass::startTimeKey));

    OpenAgain();
    EXPECT_TRUE(FindComponent<PanelFreePass>()) << "the next opening starts a new season";
    EXPECT_EQ(Remaining(), "15d:00h:00m:00s");
}

TEST_F(SeasonPass, TheTrackOpensTiersUpToTheStarsAndScrollsToTheNextOne) {
    // A star count and the track it should show. 45 stars open five tiers with two buttons each,
    // so 10 show; row 5, the sixth tier, is half filled and the list stands at 800. At 420 the
    // track is full, so partRow is -1 and the fill checks are skipped.
    struct Case {
        int stars;
        int shownButtons;
        int partRow;  // The row whose track is partly filled.
        float partFill;
        float scrolled;
    };
    Open();
    for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{45, 10, 5, 0.5f, 800}, Case{420, 40, -1, 0, 0}}) {
        SCOPED_TRACE(c.stars);
        // The panel has to be opened anew to lay itself out for the new count. The Open before the
        // loop gives the first pass something to close.
        Close();
        PanelFreePass::StarCount(c.stars);
        OpenAgain();
        ASSERT_EQ(Rows().size(), 20u);
        EXPECT_EQ(ShownClaimButtons(), c.shownButtons);
        if (c.partRow >= 0) {
            EXPECT_FLOAT_EQ(Fill(c.partRow), c.partFill);
            // Row(-1) would become a huge index and throw.
            if (c.partRow > 0) {
                EXPECT_FLOAT_EQ(Fill(c.partRow - 1), 1);
            }
            EXPECT_FLOAT_EQ(Fill(c.partRow + 1), 0);
        }
        EXPECT_FLOAT_EQ(Row(0).GetInParent<Layout>()->Self().Require<Rect>().AnchoredPosition().y, c.scrolled);
        EXPECT_EQ(FindObject("progressText")->Require<Text>().GetText(), fmt::format("{}/420", c.stars));
    }
}

TEST_F(SeasonPass, TheFreeSideIsATapAndTheVipSideAnAdvert) {
    // Five stars are just the share of the first tier. From 7 coins the free side adds 20, making
    // 27, and the VIP side 100, making 127.
    Open(R"({"StarCountKey": 5, "LifeTimeScore": 7})");
    Claim(0, "freeClaimButton");
    EXPECT_EQ(UIManager::GetTotalCoin(), 27);
    EXPECT_TRUE(PanelFreePass::IsClaimed("Free", 1));
    EXPECT_FALSE(Shows(0, "freeClaimButton"));
    EXPECT_TRUE(Shows(0, "freeClaimDone"));
    EXPECT_TRUE(Shows(0, "vipClaimButton"));

    Claim(0, "vipClaimButton");
    driver->Click("adClose");  // Before the reward.
    driver->Wait(kSettle);
    EXPECT_EQ(UIManager::GetTotalCoin(), 27);
    EXPECT_TRUE(Shows(0, "vipClaimButton"));

    Claim(0, "vipClaimButton");
    WatchAdvert();
    EXPECT_EQ(UIManager::GetTotalCoin(), 127);
    EXPECT_TRUE(PanelFreePass::IsClaimed("Vip", 1));
    EXPECT_FALSE(Shows(0, "vipClaimButton"));

    Close();
    OpenAgain();
    EXPECT_EQ(ShownClaimButtons(), 0) << "claims are kept";
    EXPECT_TRUE(Shows(0, "freeClaimDone"));
    EXPECT_TRUE(Shows(0, "vipClaimDone"));
}

TEST_F(SeasonPass, RewardsReachTheWheelTheKeysAndTheMarket) {
    Open(R"({"StarCountKey": 120, "puzzleGameUnlockedKeysAmount": 2, "JigsawKeyCount": 2})");
    // A spin taken now locks the wheel. Without it a free spin would be there from the start, and
    // the claim on row 1 would prove nothing.
    Preferences::SetInt(PanelSpinWheel::previousTime, PanelFreePass::GetTime());
    ASSERT_FALSE(PanelSpinWheel::IsSpinAvailable());
    const std::pair<int, const char*> claims[] = {
        {1, "free spin"}, {3, "chest keys"}, {5, "jigsaw keys"}, {9, "an item"}};
    for (const auto& [row, what] : claims) {
        SCOPED_TRACE(what);
        Claim(row, "freeClaimButton");
        EXPECT_TRUE(Shows(row, "freeClaimDone"));
    }
    EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable());
    EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
    EXPECT_EQ(PanelJigsaw::KeyCount(), 3);

    MarketDataManager& market = MarketDataManager::Instance();
    const int skin = market.GetSelectedId(MarketItemType::Skin);
    const int hat = market.GetSelectedId(MarketItemType::Hat);
    // The prize may be a skin or a hat, so a change in one of the two is enough.
    EXPECT_TRUE(skin != 1001 || hat != 4001) << "the product tier gives an item that the player lacked";
    EXPECT_TRUE(market.IsMyItem(skin) && market.IsMyItem(hat));
}

TEST_F(SeasonPass, WithEverythingOwnedAProductTierChangesNothingWorn) {
    std::vector<int> everything;
    for (const MarketItemType type : {MarketItemType::Skin, MarketItemType::DanceMove, MarketItemType::Hat}) {
        for (const MarketItemInfo& item : MarketItemData::GetAllMarketInfo(type)) everything.push_back(item.id);
    }
    // The owned items are written before the panel opens. The worn ones, 2003 and 4005, differ
    // from the 1001 and 4001 of the test above, so a fall back to those would show.
    WriteFileSafely(dataFolder / "MarketData.xyz", Json{{"AllItem", everything}}.dump());
    Open(R"({"StarCountKey": 120, "Skin": 2003, "Hat": 4005})");
    Claim(9, "freeClaimButton");
    EXPECT_TRUE(Shows(9, "freeClaimDone"));
    const MarketDataManager& market = MarketDataManager::Instance();
    EXPECT_EQ(market.GetSelectedId(MarketItemType::Skin), 2003);
    EXPECT_EQ(market.GetSelectedId(MarketItemType::Hat), 4005);
}

TEST_F(SeasonPass, AWonLevelEarnsAStarAndOneForEachBonusTile) {
    StartRace(R"({"StarCountKey": 3})");
    Win(30);
    UIManager::Instance().NextBtnInterstitial();
    // The bonus is read from the racer because it depends on how the run went; a bonus of 2 would
    // make 6 stars.
    EXPECT_EQ(PanelFreePass::StarCount(), 3 + 1 + Racer().JumpBonus());
}

TEST(SeasonPassTiers, AreTwentyWithTheirSharesOfTheTrack) {
    const std::vector<PassItemInfo> tiers = PassItemsSO::GetAllPassItem();
    ASSERT_EQ(tiers.size(), 20u);
    EXPECT_EQ(tiers.front().requiredStar, 5);
    EXPECT_EQ(tiers[8].requiredStar, 25);
    // requiredStar is a tier's own share, while totalRequiredStar adds up the shares so far, so
    // the last total is the 420 in the panel's progress text.
    EXPECT_EQ(tiers.back().totalRequiredStar, 420);
    EXPECT_EQ(tiers[9].rewardTypeVip, RewardType::RewardProduct);
    EXPECT_EQ(tiers[9].rewardAmountFree, 2817);
    EXPECT_EQ(tiers[3].rewardTypeFree, RewardType::RewardPGBoardKey);
    EXPECT_THROW(PassItemsSO::GetIcon(static_cast<RewardType>(0), 1, true), std::out_of_range);
}

}  // namespace
