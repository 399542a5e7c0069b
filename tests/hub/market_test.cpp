/*
 * Plays the market scene: trying on, buying, running short of coins, failing to save, and wearing
 * the result in the race. Open sets the coins, Choose puts an item on the model, and Tap presses a
 * button and lets the screen settle. The checks keep apart what the model wears, what is owned and
 * what is selected for the race, because trying on changes only the first. The last tests cover
 * the buy pop-up and the reward preview.
 */
#include <filesystem>

#include "hub/jigsaw/jigsaw_skins.h"
#include "hub/market/market_character.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/market_item.h"
#include "hub/market/market_offers.h"
#include "hub/market/panel_market.h"
#include "hub/market/render_texture_container.h"
#include "hub/ui_manager.h"
#include "race/gm.h"
#include "race/racer/player.h"
#include "support/game/game_test.h"
#include "support/service_log.h"
#include "telemetry/user_stats.h"

namespace {

using enum MarketItemType;

class MarketTest : public GameTest {
protected:
    void Open(int coins, const std::string& more = "") {
        // The extra text is pasted straight after the coin count, so it has to begin with a comma
        // of its own.
        const std::string preferences = R"({"LifeTimeScore": )" + std::to_string(coins) + more + "}";
        Start("Market", {.preferences = preferences}).Wait(kSettle);
    }

    /// Drags the list up until the cell is in reach, and taps it.
    void Choose(int id) {
        const std::string cell = "item" + std::to_string(id);
        // The loop stops as soon as the cell can be tapped, and after twelve drags at the latest.
        for (int drags = 0; drags < 12 && !driver->CanClick(cell); ++drags) {
            driver->Press(Playtest::Driver::At(0.5f, 0.12f));
            driver->Move(Playtest::Driver::At(0.5f, 0.3f), 0.3f);
            driver->Wait(kSettle);
            driver->Release();
            driver->Wait(kSettle);
        }
        driver->Click(cell);
        driver->Wait(kSettle);
    }

    void Tap(const char* button) {
        driver->Click(button);
        driver->Wait(kSettle);
    }

    static std::string Shown(const char* name) { return FindObject(name)->Require<Text>().GetText(); }
    /// A cell's part is named "item4001/txtUse".
    static bool Visible(std::string_view path) {
        // For "item4001/txtUse" the cell is found first and the part is sought inside it, since
        // other cells have a part of the same name. Without a slash, find gives npos and substr
        // takes the whole name.
        const std::size_t slash = path.find('/');
        const Object* found = FindObject(path.substr(0, slash));
        if (found && slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
        // A part that is missing and one that is hidden both count as not visible.
        return found && found->IsActive();
    }
    // A worn hat is a child object of the character, so this tells what the model shows and not
    // what is stored.
    static bool Wears(const char* model) { return MarketCharacter::Instance->Self().Find(model) != nullptr; }
    static MarketDataManager& Market() { return MarketDataManager::Instance(); }
    static bool Reported(const char* milestone) { return Vorlan::UserStats::GetInstance().IsKeyPresent(milestone); }

    static constexpr float kSettle = 0.5f;  // Seconds.
};

TEST_F(MarketTest, OpensOnHatsWithTheHatInUseMarkedAndPricesOnTheRest) {
    Open(0);
    EXPECT_EQ(FindComponents<MarketItem>().size(), MarketItemData::GetAllMarketInfo(Hat).size());
    EXPECT_TRUE(Visible("item4001/txtItemInUse"));
    EXPECT_FALSE(Visible("item4001/buyPriceObj"));
    EXPECT_TRUE(Visible("item4002/buyPriceObj"));
    EXPECT_FALSE(Visible("item4002/txtUse"));
    EXPECT_TRUE(Wears("hat_4001"));
    EXPECT_TRUE(driver->CanClick("btnPlay"));
    EXPECT_EQ(Shown("txtCoinCount"), "0");
}

TEST_F(MarketTest, TryingOnIsFreeAndBuyingTheExactPriceLeavesNothing) {
    Open(200);
    Choose(4002);
    EXPECT_TRUE(Wears("hat_4002"));
    EXPECT_FALSE(Wears("hat_4001"));
    EXPECT_TRUE(driver->CanClick("btnBuy"));
    EXPECT_EQ(Shown("txtBuyPrice"), "200");
    // Only the model has changed so far; the stored selection keeps 4001 until the new hat is paid
    // for.
    EXPECT_EQ(Market().GetSelectedId(Hat), 4001);

    Tap("btnBuy");
    // The price may equal the balance: 200 - 200 = 0.
    EXPECT_EQ(UIManager::GetTotalCoin(), 0);
    EXPECT_EQ(Shown("txtCoinCount"), "0");
    EXPECT_TRUE(Market().IsMyItem(4002));
    EXPECT_EQ(Market().GetSelectedId(Hat), 4002);
    EXPECT_TRUE(Visible("item4002/txtItemInUse"));
    EXPECT_TRUE(Visible("item4001/txtUse"));
    EXPECT_FALSE(Visible("item4002/buyPriceObj"));
    EXPECT_TRUE(driver->CanClick("btnPlay"));
    EXPECT_EQ(Preferences::GetInt("BuyCount"), 1);
    EXPECT_TRUE(Reported("product_buy1"));
    EXPECT_EQ(ServiceLog::Count("CapBuyCompleted"), 1);

    // Owned things are worn for nothing.
    Choose(4001);
    EXPECT_EQ(Market().GetSelectedId(Hat), 4001);
    EXPECT_EQ(UIManager::GetTotalCoin(), 0);
    EXPECT_TRUE(driver->CanClick("btnPlay"));
}

TEST_F(MarketTest, TooFewCoinsOfferAnAdvertThatPaysTheDifference) {
    // One coin short of the price of 200.
    Open(199);
    Choose(4002);
    Tap("btnBuy");
    EXPECT_EQ(UIManager::GetTotalCoin(), 199);
    EXPECT_FALSE(Market().IsMyItem(4002));
    EXPECT_TRUE(Visible("panelCoinShortage"));

    driver->Click("btnAdReward");
    WatchAdvert();
    // The advert adds 150 coins: 199 + 150 = 349, and 349 - 200 leaves 149 after the purchase.
    EXPECT_EQ(UIManager::GetTotalCoin(), 349);
    EXPECT_EQ(Shown("txtCoinCount"), "349");
    EXPECT_FALSE(Visible("panelCoinShortage"));
    Tap("btnBuy");
    EXPECT_EQ(UIManager::GetTotalCoin(), 149);
    EXPECT_TRUE(Market().IsMyItem(4002));
}

TEST_F(MarketTest, APurchaseThatCannotBeRecordedCostsNothing) {
    // The obstacle to saving is set up only after this, so the market itself starts as usual.
    Open(500);
    // The market file can no longer be replaced.
    std::filesystem::create_directory(dataFolder / "MarketData.xyz.new");
    Choose(4003);
    Tap("btnBuy");
    // The coins may go only once the item is recorded, so a failed save leaves the full 500 and
    // does not count as a purchase.
    EXPECT_EQ(UIManager::GetTotalCoin(), 500);
    EXPECT_FALSE(Market().IsMyItem(4003));
    EXPECT_EQ(Market().GetSelectedId(Hat), 4001) << "the race wears nothing unpaid";
    EXPECT_TRUE(driver->CanClick("btnBuy"));
    EXPECT_EQ(Preferences::GetInt("BuyCount"), 0);
    EXPECT_TRUE(Visible("saveFailedText")) << "the player is told";

    // Once the file can be written again, the market does not give the hat away.
    std::filesystem::remove(dataFolder / "MarketData.xyz.new");
    // Going to the race and back makes the market build its screen anew. An item left over in
    // memory from the failed purchase would now show as owned, or be written by a save that works
    // again.
    driver->Click("btnCross");
    driver->Until("JandorScene", 4);
    Scenes::Load("Market");
    driver->Until("item4001", 4);
    driver->Wait(kSettle);
    EXPECT_FALSE(Market().IsMyItem(4003));
    EXPECT_EQ(Market().GetSelectedId(Hat), 4001);
    EXPECT_TRUE(Visible("item4003/buyPriceObj"));
}

TEST_F(MarketTest, PurchasesAfterTheThirdAreCountedButNotReported) {
    // With three purchases stored, the one below is the fourth: BuyCount goes to 4, but no
    // product_buy4 appears.
    Open(1000, R"(, "BuyCount": 3)");
    Tap("btnDanceMove");
    Choose(3004);
    // Choosing a dance plays it at once, before it is bought.
    EXPECT_EQ(MarketCharacter::Instance->Self().Require<Animator>().State(), "dance_3004");
    Tap("btnBuy");
    EXPECT_EQ(Preferences::GetInt("BuyCount"), 4);
    EXPECT_FALSE(Reported("product_buy4"));
    // The service event is separate from the milestones, and is still logged for the fourth
    // purchase.
    EXPECT_EQ(ServiceLog::Count("MovesBuyCompleted"), 1);
    EXPECT_EQ(Market().GetSelectedId(DanceMove), 3004);
}

TEST_F(MarketTest, AJigsawSkinIsSoldOnlyOnceWon) {
    // Taken from the list itself, so the test holds if the jigsaw skins change.
    const int jigsawSkin = JigsawProductIdList.front();
    Open(0);
    Tap("btnSkin");
    EXPECT_FALSE(FindObject("item" + std::to_string(jigsawSkin)));
    EXPECT_TRUE(FindObject("item1002"));

    Market().SaveItem(jigsawSkin);
    // Switching to the hats and back fills the skin list again, and only then does the newly won
    // skin appear.
    Tap("btnHat");
    Tap("btnSkin");
    EXPECT_TRUE(FindObject("item" + std::to_string(jigsawSkin)));
}

TEST_F(MarketTest, WhatIsBoughtIsWornInTheRace) {
    Open(3000);
    Choose(4005);
    Tap("btnBuy");
    Tap("btnSkin");
    Choose(1003);
    Tap("btnBuy");
    Tap("btnPlay");
    driver->Until("JandorScene", 2);
    driver->Wait(kSettle);
    // The race dresses its own rider from the stored selection: the hat is a child object, the
    // skin a texture.
    const Object& racer = GM::Instance().player->Self();
    EXPECT_TRUE(racer.Find("hat_4005"));
    EXPECT_EQ(racer.GetInChildren<RiderSkin>()->Texture(), LoadTexture("Market/t1003"));
}

TEST_F(MarketTest, TheBuyPopUpBuysTheChosenItemOrGoesAway) {
    Open(300);
    Choose(4004);
    // Answers a Ref, which turns null once the pop-up is destroyed, so the test can tell that it
    // has gone. The pop-up is given the market panel, whose chosen item it offers.
    const auto ask = [] {
        auto& popUp = Spawn("hub/market/buy_pop_up").Require<PanelBuyItemPopUp>();
        popUp.Init(FindObject("marketPanel")->Require<PanelMarket>());
        return Ref<Object>(popUp.Self());
    };
    Ref<Object> popUp = ask();
    driver->Wait(kSettle);
    EXPECT_EQ(Shown("txtPrice"), "300");
    Tap("btnNotNow");
    EXPECT_FALSE(popUp);
    EXPECT_FALSE(Market().IsMyItem(4004));

    // A second pop-up for the same choice shows that declining the first left the item on offer.
    popUp = ask();
    driver->Wait(kSettle);
    driver->Click("btnBuy");
    driver->Wait(kSettle);
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(Market().IsMyItem(4004));
    EXPECT_EQ(UIManager::GetTotalCoin(), 0);
}

TEST_F(MarketTest, ARewardPreviewShowsSkinsAndHatsButNoDance) {
    Open(0);
    auto& preview = Spawn("hub/market/reward_preview").Require<RenderTextureContainer>();
    const RiderSkin& skin = *preview.Self().GetInChildren<RiderSkin>();
    // A dance has neither a texture nor a hat, so the skin must stay as it is here.
    const TexturePtr before = skin.Texture();
    preview.ShowCharacter(3002);
    EXPECT_EQ(skin.Texture(), before);
    EXPECT_FALSE(preview.Self().Find("hat_4007"));

    preview.ShowCharacter(2004);
    EXPECT_EQ(skin.Texture(), LoadTexture("Market/t2004"));
    preview.ShowCharacter(4007);
    EXPECT_TRUE(preview.Self().Find("hat_4007"));
    // Showing a hat puts the skin back to 1001; otherwise the 2004 of the call before would remain
    // under it.
    EXPECT_EQ(skin.Texture(), LoadTexture("Market/t1001"));
    EXPECT_TRUE(preview.Picture());
}

}  // namespace
