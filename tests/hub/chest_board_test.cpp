/*
 * Plays the chest board through the real hub: it opens the board with a chosen number of keys and
 * coins, taps chests and compares the board's records with the balance, the labels and the stored
 * file. A tap settles key and prize at once, while the coins on screen follow later, so the tests
 * choose between a tap followed by one frame and a tap followed by the whole animation. Keys run
 * out after a few chests, and watching an advert refills them, which the longer tests do in
 * between.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/storage/safe_file.h"
#include "hub/chest_board/pg_board.h"
#include "hub/market/market_data_manager.h"
#include "hub/ui_manager.h"
#include "race/gm.h"
#include "race/racer/player.h"
#include "support/game/game_test.h"

namespace {

using enum MarketItemType;

class ChestBoardTest : public GameTest {
protected:
    /// Opens the board from the hub's button, on the fourth level.
    void Open(int keys, int coins = 0) {
        // Levels count from 0, so scene 3 is the fourth. The doubled braces come out of the
        // formatting as single ones.
        const std::string preferences = fmt::format(
            R"({{"current_scene": 3, "puzzleGameUnlockedKeysAmount": {}, "LifeTimeScore": {}}})", keys, coins);
        Start("JandorScene", {.preferences = preferences}).Until("btnPgBoard", 2);
        driver->Click("btnPgBoard");
        // Chests are named by their position, so the first one appearing means that the board is
        // there.
        driver->Until("0", 2);
        driver->Wait(kSettle);
    }

    /// Taps the chest at that place, from 0 at the top left.
    void Tap(int position) {
        driver->Click(std::to_string(position));
        // One frame is enough for the tap to be handled and far too short for the coins to land.
        driver->Frame();
    }
    /// Opens a chest and waits for its coins to land.
    void OpenChest(int position) {
        Tap(position);
        driver->Wait(kWholeOpening);
    }

    static PGBoard& Board() { return *PGBoard::Instance; }
    static int Keys() { return PGBoard::getUnlockedKeysAmount(); }
    static bool Visible(std::string_view name) {
        const Object* found = FindObject(name);
        return found && found->IsActive();
    }
    // Reads the file rather than the values in memory, so a test sees what a new launch would
    // find. A missing file counts as an empty object.
    Json Stored() const {
        Preferences::Settle();
        return Json::parse(ReadFile(dataFolder / "preferences.json").value_or("{}"));
    }

    static constexpr float kSettle = 0.5f;        // Seconds.
    static constexpr float kWholeOpening = 3.5f;  // From the tap to the coins in the counter.
};

TEST_F(ChestBoardTest, ChestsPayTheDealInOrderWhicheverIsTapped) {
    Open(3);
    EXPECT_EQ(Board().Self().Require("lblReward").Require<Text>().GetText(), "180");
    const auto deal = Board().itemsArray;
    std::vector<int> amounts;
    for (const auto& row : deal) amounts.push_back(row[1]);
    std::ranges::sort(amounts);
    // The deal is shuffled, so the amounts are compared sorted. The label above shows the largest
    // of them, 180.
    EXPECT_EQ(amounts, (std::vector{10, 20, 20, 40, 50, 50, 60, 70, 180}));

    int paid = 0;
    for (int tapped : {8, 0, 4}) {
        // The nth opening pays row n of the deal, whichever chest is tapped. Amounts are positive,
        // so the sum so far tells how many were opened. If the deal began 20, 50, 10, chest 8
        // would pay 20, chest 0 would pay 50 and chest 4 would pay 10.
        const int row = paid == 0 ? 0 : paid == deal[0][1] ? 1 : 2;
        OpenChest(tapped);
        // A record holds the kind of prize, its amount and a mark that is 1 once the chest is open
        // and -1 while it is closed.
        EXPECT_EQ(Board().collectedItemsArray[tapped], (std::array{PGBoard::bucksIndex, deal[row][1], 1}));
        paid += deal[row][1];
        EXPECT_EQ(UIManager::GetTotalCoin(), paid);
        EXPECT_EQ(FindObject(std::to_string(tapped))->Require("lblAMount").Require<Text>().GetText(),
                  std::to_string(deal[row][1]));
    }
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(FindObject("txtResCount")->Require<Text>().GetText(), std::to_string(paid));
}

TEST_F(ChestBoardTest, TheKeyAndItsPrizeAreStoredInTheSameFrame) {
    Open(2, 100);
    const int prize = Board().itemsArray[0][1];
    Tap(3);
    const Json stored = Stored();
    // One of the two keys is spent and the prize already banked, only a frame after the tap.
    EXPECT_EQ(stored["puzzleGameUnlockedKeysAmount"], 1);
    EXPECT_EQ(stored["LifeTimeScore"], 100 + prize);
    // The counter catches up only when the coins have flown.
    EXPECT_EQ(FindObject("txtResCount")->Require<Text>().GetText(), "100");

    // Leaving at once costs nothing either.
    driver->Click("crossBtn");
    driver->Wait(kWholeOpening);
    EXPECT_FALSE(PGBoard::Instance);
    EXPECT_EQ(UIManager::GetTotalCoin(), 100 + prize);
}

TEST_F(ChestBoardTest, WithoutKeysAChestAsksForTheAdvertThatRefillsThem) {
    Open(1);
    OpenChest(0);
    // With the last key gone, closed chests show the advert icon and the opened one does not.
    EXPECT_TRUE(FindObject("1")->Require("imgAdIcon").IsActive());
    EXPECT_FALSE(FindObject("0")->Require("imgAdIcon").IsActive());
    EXPECT_TRUE(Visible("adWatchBtn"));
    EXPECT_FALSE(Visible("tapToOpen"));

    Tap(1);
    // Closing the advert early earns no keys, and the chest stays closed.
    driver->Click("adClose");
    driver->Wait(kSettle);
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(Board().collectedItemsArray[1][2], -1);

    Tap(1);
    WatchAdvert();
    EXPECT_EQ(Keys(), 3);
    // The advert pays three keys but does not open the chest that asked for it; that takes another
    // tap.
    EXPECT_EQ(Board().collectedItemsArray[1][2], -1);
    EXPECT_FALSE(FindObject("1")->Require("imgAdIcon").IsActive());
    EXPECT_TRUE(Visible("tapToOpen"));
    for (int chest : {1, 2, 3}) OpenChest(chest);
    EXPECT_EQ(Keys(), 0);
    // One chest with the first key and three with the refill.
    EXPECT_EQ(Board()._itemCollectedCount, 4);

    driver->Click("adWatchBtn");
    WatchAdvert();
    EXPECT_EQ(Keys(), 3);
}

TEST_F(ChestBoardTest, OneLateChestHoldsAFreeItemThatIsWornAtOnce) {
    Open(3);
    // Counts openings from 1, not places on the board: at 8, the product comes with the eighth
    // chest opened, whichever it is.
    const int productAt = Board()._maxRewardInCount;
    const int product = Board()._rewardedProductId;
    ASSERT_GE(productAt, 7);
    ASSERT_LE(productAt, 9);
    ASSERT_TRUE(Board()._isMaxRewardAvailable);
    EXPECT_TRUE(Visible("bestRewardRenderTex"));
    EXPECT_FALSE(Visible("bestRewardAmount"));

    // Opens every chest before the one with the product. At 8 these are chests 0 to 6, with
    // adverts before the fourth and the seventh.
    for (int chest = 0; chest < productAt - 1; ++chest) {
        if (Keys() == 0) {
            driver->Click("adWatchBtn");
            WatchAdvert();
        }
        OpenChest(chest);
    }
    EXPECT_FALSE(MarketDataManager::Instance().IsMyItem(product));
    // At 7, six openings have used up two sets of three keys, so the product's chest needs another
    // refill.
    if (Keys() == 0) {
        driver->Click("adWatchBtn");
        WatchAdvert();
    }
    const int coins = UIManager::GetTotalCoin();
    Tap(productAt - 1);
    // The item is owned and selected right after the tap, before the animation or the claim
    // button.
    EXPECT_TRUE(MarketDataManager::Instance().IsMyItem(product));
    EXPECT_EQ(MarketDataManager::Instance().GetSelectedId(MarketDataManager::GetMarketItemType(product)), product);
    driver->Wait(kWholeOpening);
    // The product replaces the coins of this chest, so the balance must not move.
    EXPECT_EQ(UIManager::GetTotalCoin(), coins);
    EXPECT_TRUE(Visible("panelClaimProduct"));
    driver->Click("btnClaim");
    driver->Wait(kSettle);
    EXPECT_FALSE(Visible("panelClaimProduct"));

    driver->Click("crossBtn");
    driver->Wait(kSettle);
    const Object& racer = GM::Instance().player->Self();
    // A hat is looked for as an object on the racer, any other product as the rider's texture.
    if (MarketDataManager::GetMarketItemType(product) == Hat) {
        EXPECT_TRUE(racer.Find("hat_" + std::to_string(product)));
    } else {
        EXPECT_EQ(racer.GetInChildren<RiderSkin>()->Texture(), LoadTexture("Market/t" + std::to_string(product)));
    }
}

TEST_F(ChestBoardTest, WithNothingLeftToWinEveryChestPaysCoinsUntilTheBoardIsEmpty) {
    std::vector<int> everything;
    for (const MarketItemType type : {Skin, DanceMove, Hat}) {
        for (const MarketItemInfo& item : MarketItemData::GetAllMarketInfo(type)) everything.push_back(item.id);
    }
    // Owning the whole catalogue leaves no product to hide in a chest. The file has to be written
    // before Open starts the game and the board makes its deal.
    WriteFileSafely(dataFolder / "MarketData.xyz", Json{{"AllItem", everything}}.dump());
    Open(3);
    EXPECT_FALSE(Board()._isMaxRewardAvailable);
    EXPECT_TRUE(Visible("bestRewardIcon"));
    EXPECT_TRUE(Visible("lblReward"));

    Tap(0);
    driver->Wait(1);
    // The way out is hidden while the chest opens and comes back once its coins have landed.
    EXPECT_FALSE(Visible("crossBtn"));
    driver->Wait(kWholeOpening);
    EXPECT_TRUE(Visible("crossBtn"));
    for (int chest = 1; chest < PGBoard::kChests; ++chest) {
        if (Keys() == 0) {
            driver->Click("adWatchBtn");
            WatchAdvert();
        }
        OpenChest(chest);
    }
    // The whole deal: 10 + 20 + 20 + 40 + 50 + 50 + 60 + 70 + 180.
    EXPECT_EQ(UIManager::GetTotalCoin(), 500);
    EXPECT_TRUE(Visible("unlockDragonBtn"));
    EXPECT_FALSE(Visible("adWatchBtn"));
    EXPECT_FALSE(Visible("KeyHolder"));
    driver->Click("unlockDragonBtn");
    driver->Wait(kSettle);
    EXPECT_FALSE(PGBoard::Instance);
}

TEST_F(ChestBoardTest, MoreStoredKeysThanSlotsFillTheSlotsAndOpenChests) {
    Open(10);
    const TexturePtr active = LoadTexture("ui/icons/key");
    // True when all three slots show the picture of an available key.
    const auto slotsLit = [&] {
        const Object& holder = *FindObject("KeyHolder");
        return std::ranges::all_of(std::array{1, 2, 3}, [&](int slot) {
            return holder.Find(fmt::format("Keyplace{}/key", slot))->Require<Image>().sprite == active;
        });
    };
    EXPECT_TRUE(slotsLit());
    OpenChest(4);
    EXPECT_EQ(Board().collectedItemsArray[4][2], 1);
    // Only one key is spent, and 9 still cover the three slots, so none goes dark.
    EXPECT_EQ(Keys(), 9);
    EXPECT_TRUE(slotsLit());
    OpenChest(5);
    EXPECT_EQ(Board().collectedItemsArray[5][2], 1);
}

TEST_F(ChestBoardTest, AChestPaysIntoAHugeBalanceWithoutOverflowing) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The smallest prize is 10, so any deal would carry this balance past the limit. It has to
    // stop at the largest int instead of wrapping round.
    Open(3, kMost - 5);
    OpenChest(0);
    EXPECT_EQ(UIManager::GetTotalCoin(), kMost);
}

TEST_F(ChestBoardTest, AFullSetOfKeysOpensTheBoardOverTheFourthLevelsEnd) {
    Open(3);
    driver->Click("crossBtn");
    driver->Wait(kSettle);
    EXPECT_FALSE(PGBoard::Instance);
    // The three keys were left unspent. Showing the end of the level is enough to bring the board
    // back, with no tap on its button.
    UIManager::Instance().Self().Require("LevelCompleteUI").Show();
    driver->Wait(kSettle);
    EXPECT_TRUE(PGBoard::Instance);
}

}  // namespace
