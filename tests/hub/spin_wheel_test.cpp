/*
 * Tests the hub's spin wheel: that it pays the piece under the pointer, how long it stays locked
 * afterwards, and how an advert or the passing of time opens it again. The panel tests click
 * through the interface and reach the end of a wait by moving WallClock or the stored time of the
 * last spin. Two tests spawn a wheel from JSON of their own, one to force a product prize and one
 * with very short spins to compare wins with chances. The lock rule is also checked without a
 * scene, on a frozen clock.
 */
#include <nlohmann/json.hpp>

#include "engine/core/wall_clock.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/render_texture_container.h"
#include "hub/spin_wheel/panel_spin_wheel.h"
#include "hub/ui_manager.h"
#include "race/race_test.h"

namespace {

class SpinWheel : public HubPanelTest {
protected:
    SpinWheel() : HubPanelTest("btnSpinWheel", "uiCrossButton") {}
    // Hides the base's Open so that the panel tests start from a balance of 10, on which the coin
    // checks build.
    void Open() { HubPanelTest::Open(R"({"LifeTimeScore": 10})"); }
    static PickerWheel& Wheel() { return *FindComponent<PickerWheel>(); }
    // Goes by where the wheel stands, not by the piece reported at the end of a spin.
    static const WheelPiece& UnderPointer() { return Wheel().Pieces()[Wheel().IndexUnderPointer()]; }
    static std::string Balance() { return FindObject("resValueText")->Require<Text>().GetText(); }

    static constexpr float kSpin = 5.2f;  // Seconds.
};

TEST_F(SpinWheel, ASpinPaysThePieceUnderThePointerAndLocksTheWheelForAnHour) {
    Open();
    ASSERT_TRUE(driver->CanClick("uiSpinButton"));
    EXPECT_FALSE(driver->CanClick("uiWatchAdButton"));
    driver->Click("uiSpinButton");
    driver->Wait(kSpin);

    const WheelPiece& won = UnderPointer();
    // The amount of a Car piece is an item id, not a number of coins, so the sums below would mean
    // nothing for it.
    ASSERT_NE(won.Label, "Car") << "this seed should land on coins";
    EXPECT_EQ(UIManager::GetTotalCoin(), 10 + won.Amount);
    EXPECT_EQ(Balance(), "10") << "the label waits for the coins' flight";
    driver->Wait(2.5f);
    EXPECT_EQ(Balance(), std::to_string(10 + won.Amount));
    EXPECT_TRUE(driver->CanClick("uiWatchAdButton"));
    // The lock is a few seconds old. Matching up to the tens accepts 59:50 to 59:59, so the exact
    // moment at which the wheel stopped does not matter.
    EXPECT_TRUE(FindObject("timeCounterTxt")->Require<Text>().GetText().starts_with("59:5"));
    EXPECT_EQ(FindObject("byWatchingAdText")->Require<Text>().GetText(), "By Watching Ad");

    // The wait follows the clock, but a clock set back does not open the wheel early. The jumps add up.
    const std::pair<double, bool> moves[] = {{1800, false}, {-7200, false}, {9000, true}};
    // Added up, the clock stands at +1800 s, half the wait; then at -5400 s, before the stored
    // spin; then at +3600 s, when the hour is over.
    for (const auto& [seconds, ready] : moves) {
        SCOPED_TRACE(seconds);
        Close();
        WallClock::Jump(seconds);
        OpenAgain();
        EXPECT_EQ(driver->CanClick("uiSpinButton"), ready);
        EXPECT_EQ(driver->CanClick("uiWatchAdButton"), !ready);
    }
}

TEST(SpinWheelWait, EndsOnTheHourAndNotBeforeTheStoredTime) {
    constexpr double kNow = 1.8e9;
    // A frozen clock makes the limit exact: 3599 s is still locked and 3600 s is open. kNow fits
    // an int, as the stored time requires, and a spent time of -60 puts the last spin a minute
    // into the future.
    WallClock::SetSource([] { return kNow; });
    EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable()) << "a new player has a free spin";
    const std::pair<int, bool> waits[] = {{0, false}, {3599, false}, {3600, true}, {90000, true}, {-60, false}};
    for (const auto& [spent, ready] : waits) {
        Preferences::SetInt(PanelSpinWheel::previousTime, static_cast<int>(kNow) - spent);
        EXPECT_EQ(PanelSpinWheel::IsSpinAvailable(), ready) << spent;
    }
    PanelSpinWheel::UnlockFreeSpin();
    EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable());
    // The source outlives the test, so the frozen clock is removed for the tests that follow.
    WallClock::SetSource({});
}

TEST_F(SpinWheel, AnAdvertUnlocksASpinAtOnceAndTheCountdownEndsTheWait) {
    StartRace(R"({"current_scene": 2})");
    // Three seconds of the hour are left: enough for the panel to open still locked, and few
    // enough to run out during the wait of 3.5 s.
    Preferences::SetInt(PanelSpinWheel::previousTime, static_cast<int>(WallClock::Now()) - 3597);
    OpenAgain();
    EXPECT_FALSE(driver->CanClick("uiSpinButton"));
    driver->Wait(3.5f);
    EXPECT_TRUE(driver->CanClick("uiSpinButton")) << "the countdown ran out with the panel open";

    Close();
    // Starts a whole hour again, so that the spin gained below comes from the advert and not from
    // the clock.
    Preferences::SetInt(PanelSpinWheel::previousTime, static_cast<int>(WallClock::Now()));
    OpenAgain();
    driver->Click("uiWatchAdButton");
    WatchAdvert();
    EXPECT_TRUE(driver->CanClick("uiSpinButton"));
    EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable());
}

// Makes every piece of the real wheel the product `id`, to see what winning one records.
bool MakeProducts(Json& node, int id) {
    // The search ends at the first wheel found. Its pieces are replaced by a single one, so the
    // spin cannot land on another prize.
    if (node.contains("PickerWheel")) {
        node["PickerWheel"]["wheelPieces"] = Json::array({{{"label", "Car"}, {"amount", id}}});
        return true;
    }
    if (!node.contains("children")) return false;
    // Children are taken by reference, so the change lands in the caller's JSON.
    return std::ranges::any_of(node["children"], [id](Json& child) { return MakeProducts(child, id); });
}

Json WheelOfProducts(int id) {
    Json panel = LoadData("hub/spin_wheel/panel").Raw();
    // Fails here when the panel's data holds no wheel, rather than later on a prize that was never
    // put in.
    EXPECT_TRUE(MakeProducts(panel, id));
    return panel;
}

TEST_F(SpinWheel, AProductPrizeIsOwnedAndWornAsSoonAsTheWheelStops) {
    StartRace(R"({"current_scene": 2})");
    MarketDataManager& market = MarketDataManager::Instance();
    ASSERT_FALSE(market.IsMyItem(4005));
    Spawn(Data::Parse(WheelOfProducts(4005).dump()), &UIManager::Instance().Self());
    driver->Wait(kSettle);
    driver->Click("uiSpinButton");
    driver->Wait(kSpin);

    // Checked before btnClaim is clicked: the hat is owned and worn without it, and the click then
    // closes the panel along with the preview.
    EXPECT_TRUE(market.IsMyItem(4005));
    EXPECT_EQ(market.GetSelectedId(MarketItemType::Hat), 4005);
    EXPECT_TRUE(Preferences::HasKey(PanelSpinWheel::previousTime));
    // The prize is shown on the player's own rider, not as a still picture.
    const RenderTextureContainer* preview = FindComponent<RenderTextureContainer>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(FindObject("claimProductImage")->Require<Image>().sprite, preview->Picture());
    EXPECT_TRUE(preview->Self().Find("hat_4005"));
    driver->Click("btnClaim");
    driver->Wait(kSettle);
    EXPECT_FALSE(FindComponent<PanelSpinWheel>());
    EXPECT_FALSE(FindComponent<RenderTextureContainer>());
}

// A bare wheel that spins fast, to check it against its chances.
constexpr const char* kTestWheel =
    R"({"rect": {"size": 400}, "children": [{"name": "wheelCircle"}, {"name": "pointer"}],
  "PickerWheel": {"pieceTemplate": "hub/spin_wheel/piece", "spinDuration": 0.05, "spinTurns": 1, "wheelPieces": [
    {"label": "Coin", "amount": 1, "chance": 1}, {"label": "Coin", "amount": 2, "chance": 0},
    {"label": "Coin", "amount": 3, "chance": 3}]}})";

TEST_F(SpinWheel, ThePickerStopsOnThePieceThatItReportsAsOftenAsItsChance) {
    StartRace();
    auto& wheel = Spawn(Data::Parse(kTestWheel), &UIManager::Instance().Self()).Require<PickerWheel>();
    std::array<int, 3> wins{};
    int honest = 0;
    wheel.OnSpinEnd([&](const WheelPiece& piece) {
        ++wins.at(static_cast<std::size_t>(piece.Amount - 1));
        // Adds 1 when the reported piece is also the one under the pointer. The amounts 1 to 3
        // differ so that they can tell the pieces apart and, less one, index wins.
        honest += piece.Amount == wheel.Pieces()[wheel.IndexUnderPointer()].Amount;
    });
    constexpr int kSpins = 200;
    for (int spin = 0; spin < kSpins; ++spin) {
        wheel.Spin();
        wheel.Spin();  // Ignored: the wheel is turning.
        // Twice the spin's 0.05 s, so the wheel is at rest before the next pass. Were the second
        // Spin counted too, the wins would add up to more than kSpins.
        driver->Wait(0.1f);
    }
    EXPECT_EQ(wins[0] + wins[1] + wins[2], kSpins);
    EXPECT_EQ(honest, kSpins);
    EXPECT_EQ(wins[1], 0);
    // The chances 1, 0 and 3 add up to 4, so the third piece should win about 150 of 200 spins.
    // The standard deviation is about 6, which makes a miss by 30 very unlikely.
    EXPECT_NEAR(wins[2], kSpins * 0.75, 30);
}

}  // namespace
