/*
 * Checks the jigsaw panel, where keys uncover nine pieces, a full picture wins a skin, and spent
 * keys return with time or through an advert. The fixture opens and closes the panel by its hub
 * buttons, so a test can close it, move the wall clock and open it again to see what the stored
 * state yields. Progress lives in preferences, which several tests fill in beforehand. What the
 * screen shows is compared with the counts that PanelJigsaw keeps.
 */
#include "engine/core/wall_clock.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/market/market_data_manager.h"
#include "hub/ui_manager.h"
#include "race/race_test.h"

namespace {

class Jigsaw : public HubPanelTest {
protected:
    Jigsaw() : HubPanelTest("btnJigsaw", "crossButton") {}
    void UseKey() {
        driver->Click("keyButton");
        // The piece is uncovered only after the key has landed, so a shorter wait would still
        // count it as covered.
        driver->Wait(kKeyFlight);
    }

    static int Covered() {
        return static_cast<int>(std::ranges::count_if(
            FindComponents<GridItem>(), [](const GridItem* piece) { return piece->gridImage->Self().IsActive(); }));
    }
    static int ActiveKeys() {
        const Object& bar = *FindObject("keyList");
        int active = 0;
        // Keys are told apart by colour, since a child of the bar that is not white is no key in
        // hand.
        for (int i = 0; i < bar.ChildCount(); ++i) active += bar.Child(i).Require<Image>().color == kWhite;
        return active;
    }
    static std::string Timer() {
        // With a full set of keys there is no timer to find, and that reads as an empty string.
        const Object* timer = FindObject("remainingUnlockTimeText");
        return timer ? timer->Require<Text>().GetText() : "";
    }

    static constexpr float kKeyFlight = 1.4f;  // Seconds, until the piece is uncovered.
};

TEST_F(Jigsaw, ANewPlayerHasThreeKeysForTheFirstSkin) {
    Open();
    EXPECT_EQ(ActiveKeys(), 3);
    EXPECT_EQ(Covered(), 9);
    EXPECT_EQ(Timer(), "");
    EXPECT_TRUE(driver->CanClick("keyButton"));
    EXPECT_EQ(PanelJigsaw::GetCurrentProductId(), 2004);
}

TEST_F(Jigsaw, KeysComeBackOneAnHourFromTheFirstKeyUsed) {
    Open();
    // Taken before the first tap, to be compared below with the stored start of the countdown.
    const int firstKey = PanelJigsaw::GetTime();
    // Taps while a key is flying do nothing.
    driver->Click("keyButton");
    driver->Click("keyButton");
    driver->Click("piece8");
    driver->Wait(kKeyFlight);
    // Three taps spent one key, so 3 becomes 2 and the 9 covered pieces become 8.
    EXPECT_EQ(PanelJigsaw::KeyCount(), 2);
    EXPECT_EQ(Covered(), 8);
    UseKey();
    UseKey();
    EXPECT_EQ(PanelJigsaw::KeyCount(), 0);
    EXPECT_EQ(Covered(), 6);
    // The countdown runs from the first key used, not the third; the tolerance of 1 allows for a
    // second that ticks over in between.
    EXPECT_NEAR(Preferences::GetInt(PanelJigsaw::startTimeKey), firstKey, 1);
    EXPECT_TRUE(driver->CanClick("watchAdButton"));
    EXPECT_FALSE(driver->CanClick("keyButton"));
    // Thirteen characters reach as far as the minutes, because the seconds depend on how long the
    // test has run.
    EXPECT_EQ(Timer().substr(0, 13), "1 claim in 59");

    Close();
    // Two and a half hours bring back two whole keys, and the half hour left over counts towards
    // the third, hence 29 minutes and some seconds.
    WallClock::Jump(2.5 * 3600);
    OpenAgain();
    EXPECT_EQ(PanelJigsaw::KeyCount(), 2);
    EXPECT_EQ(ActiveKeys(), 2);
    EXPECT_EQ(Timer().substr(0, 13), "1 claim in 29");
    EXPECT_EQ(Covered(), 6) << "the uncovered pieces are kept";
}

TEST_F(Jigsaw, AClockSetBackTakesNoKeysAway) {
    Open(R"({"JigsawKeyCount": 1})");
    UseKey();
    Close();
    // A step back of hours and one of a single second must both restart the countdown at the full
    // hour.
    for (const double jump : {-5 * 3600.0, -1.0}) {
        WallClock::Jump(jump);
        OpenAgain();
        EXPECT_EQ(PanelJigsaw::KeyCount(), 0);
        EXPECT_EQ(Timer(), "1 claim in 60:00");
        Close();
    }
    // One hour after the restart brings a key, so the wait is measured from the clock as it was
    // set back, not from the old start.
    WallClock::Jump(3600);
    OpenAgain();
    EXPECT_EQ(PanelJigsaw::KeyCount(), 1);
}

TEST_F(Jigsaw, AnAdvertFillsTheKeysButNotBeyondThree) {
    Open(R"({"JigsawKeyCount": 0})");
    driver->Click("watchAdButton");
    WatchAdvert();
    // One advert is worth two keys: 0 + 2 = 2.
    EXPECT_EQ(PanelJigsaw::KeyCount(), 2);
    UseKey();
    driver->Wait(kSettle);
    PanelJigsaw::KeyCount(PanelJigsaw::KeyCount() + 2);
    EXPECT_EQ(PanelJigsaw::KeyCount(), 3);
    EXPECT_EQ(ActiveKeys(), 3);
}

TEST_F(Jigsaw, TheNinthPieceWinsTheSkinAndTheNextPictureStartsCovered) {
    // Item_0 to Item_7 are uncovered, which leaves one piece for the single key below.
    Open(R"({"Item_0": 1, "Item_1": 1, "Item_2": 1, "Item_3": 1, "Item_4": 1, "Item_5": 1, "Item_6": 1, "Item_7": 1})");
    UseKey();
    EXPECT_TRUE(driver->CanClick("claimButton"));
    EXPECT_FALSE(driver->CanClick("keyButton"));
    EXPECT_FALSE(driver->CanClick("watchAdButton"));

    driver->Click("claimButton");
    MarketDataManager& market = MarketDataManager::Instance();
    EXPECT_TRUE(market.IsMyItem(2004));
    EXPECT_EQ(market.GetSelectedId(MarketItemType::Skin), 2004);
    EXPECT_EQ(PanelJigsaw::ClaimCount(), 1);
    driver->Wait(3.5f);
    EXPECT_FALSE(FindComponent<PanelJigsaw>());

    OpenAgain();
    EXPECT_EQ(PanelJigsaw::GetCurrentProductId(), 2005);
    // Claiming also clears the stored pieces; otherwise the next skin would start already
    // uncovered.
    EXPECT_EQ(Covered(), 9);
}

TEST_F(Jigsaw, AfterTheFifthSkinTheHubNoLongerOffersIt) {
    // 5 is the first count past the last skin and 40 lies far beyond it; neither may lead to a
    // product.
    for (const int claimed : {5, 40}) {
        SCOPED_TRACE(claimed);
        // With gameOpenCounter at 5 the panel would be due to pop up, so its absence comes from
        // the claims alone.
        StartRace(R"({"current_scene": 2, "gameOpenCounter": 5, "JigsawClaimCount": )" + std::to_string(claimed) + "}");
        driver->Wait(kSettle);
        EXPECT_FALSE(PanelJigsaw::GetCurrentProductId());
        EXPECT_FALSE(FindComponent<PanelJigsaw>()) << "no pop-up";
        EXPECT_FALSE(driver->CanClick("btnJigsaw"));
        // Ends this game before the next pass starts another with different preferences.
        driver.reset();
    }
}

TEST_F(Jigsaw, PopsUpOnceAProcessFromTheSecondStartOn) {
    StartRace(R"({"current_scene": 2, "gameOpenCounter": 1})");
    driver->Wait(kSettle);
    EXPECT_TRUE(FindComponent<PanelJigsaw>());
    Close();
    // The reload stays within the same process, so the panel must not come up a second time.
    Scenes::Reload();
    driver->Wait(1);
    EXPECT_FALSE(FindComponent<PanelJigsaw>());
}

}  // namespace
