// A prize that the market file cannot take: nothing is stored, nothing is spent, and the player is told once.

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "hub/chest_board/pg_board.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/market/market_data_manager.h"
#include "hub/season_pass/panel_free_pass.h"
#include "hub/spin_wheel/panel_spin_wheel.h"
#include "hub/ui_manager.h"
#include "race/race_test.h"

namespace {

using enum MarketItemType;

constexpr float kSettle = 0.5f;  // Seconds.

// One way to win an item, told as steps. The test starts with the preferences, calls open, blocks
// the market file, calls win, and then expects unspent to hold and wonScreen to stay away.
struct PrizeCase {
    const char* name;
    const char* preferences;
    /// Opens the panel, and answers the item that the prize will be.
    std::function<int(Playtest::Driver&)> open;
    std::function<void(Playtest::Driver&)> win;
    /// What the prize would have cost is still in hand.
    std::function<bool()> unspent;
    /// The screen that a won prize shows.
    const char* wonScreen;
};

// Makes every piece of the real wheel the product `id`.
Json WheelOfProducts(int id) {
    // Works on the JSON of the real panel, so all but the wheel pieces stays as the game has it.
    Json panel = LoadData("hub/spin_wheel/panel").Raw();
    // A std::function, because the lambda calls itself by name for the children.
    std::function<bool(Json&)> replace = [&](Json& node) {
        if (node.contains("PickerWheel")) {
            // With a single piece on the wheel the prize is certain, wherever the spin stops.
            node["PickerWheel"]["wheelPieces"] = Json::array({{{"label", "Car"}, {"amount", id}}});
            return true;
        }
        // The search goes down the tree and stops at the first wheel; a node without children
        // answers false.
        return node.contains("children") && std::ranges::any_of(node["children"], replace);
    };
    // Fails here if the panel has no wheel, which would otherwise show up only as a puzzling
    // prize.
    EXPECT_TRUE(replace(panel));
    return panel;
}

// A hidden object counts as not shown, just like one that is missing.
bool Shown(std::string_view name) {
    const Object* found = FindObject(name);
    return found && found->IsActive();
}

// Failure messages then give the name of the case and not the bytes of its members.
void PrintTo(const PrizeCase& prize, std::ostream* out) {
    *out << prize.name;
}

const PrizeCase kCases[] = {
    {.name = "JigsawClaim",
     .preferences =
         R"({"current_scene": 2, "Item_0": 1, "Item_1": 1, "Item_2": 1, "Item_3": 1, "Item_4": 1, "Item_5": 1,
              "Item_6": 1, "Item_7": 1, "Item_8": 1})",
     .open =
         [](Playtest::Driver& driver) {
             // All nine pieces are stored as uncovered, so the panel opens ready to claim 2004,
             // the skin of a player without earlier claims.
             driver.Click("btnJigsaw");
             driver.Wait(kSettle);
             return 2004;
         },
     .win = [](Playtest::Driver& driver) { driver.Click("claimButton"); },
     .unspent =
         [] { return PanelJigsaw::ClaimCount() == 0 && PanelJigsaw::IsUnlocked(8) && FindObject("claimButton"); },
     .wonScreen = "celebration"},
    {.name = "SpinWheelProduct",
     .preferences = R"({"current_scene": 2})",
     .open =
         [](Playtest::Driver& driver) {
             // The altered wheel is spawned directly under the UI. It goes through text because
             // the edited value is Json while Spawn is given Data.
             Spawn(Data::Parse(WheelOfProducts(4005).dump()), &UIManager::Instance().Self());
             driver.Wait(kSettle);
             return 4005;
         },
     .win =
         [](Playtest::Driver& driver) {
             driver.Click("uiSpinButton");
             // Long enough for the spin to end; the prize is not due before that.
             driver.Wait(5.2f);
         },
     .unspent = [] { return PanelSpinWheel::IsSpinAvailable(); },
     .wonScreen = "panelClaim"},
    {.name = "SeasonPassProduct",
     .preferences = R"({"current_scene": 2, "StarCountKey": 120})",
     .open =
         [](Playtest::Driver& driver) {
             driver.Click("btnSeasonPass");
             driver.Wait(kSettle);
             // Positions count from 0 and tiers from 1, so 9 here is the tier 10 that unspent asks
             // about.
             FindComponent<PanelFreePass>()->ScrollTo(9);
             driver.Wait(kSettle + 0.1f);
             return 0;  // Whichever item the player lacks.
         },
     .win =
         [](Playtest::Driver& driver) {
             // Each tier may have a button of this name, so the tap goes to the position of the
             // one inside this tier.
             const PassItem* tier = FindComponents<PassItem>().at(9);
             driver.Tap(Vec2(tier->Self().Require("freeClaimButton").Position()));
         },
     .unspent = [] { return !PanelFreePass::IsClaimed("Free", 10); },
     .wonScreen = nullptr},
    {.name = "ChestBoardProduct",
     .preferences = R"({"current_scene": 3, "puzzleGameUnlockedKeysAmount": 3})",
     .open =
         [](Playtest::Driver& driver) {
             driver.Click("btnPgBoard");
             driver.Until("0", 2);
             driver.Wait(kSettle);
             PGBoard::Instance->_maxRewardInCount = 1;  // The first chest holds the item.
             // Read once the board is open, since the item comes from the board that is on screen.
             return PGBoard::Instance->_rewardedProductId;
         },
     .win =
         [](Playtest::Driver& driver) {
             // A chest that opens would use up a key and fill its entry, so unspent looks for all
             // three keys and for the -1 still in place.
             driver.Click("0");
             driver.Wait(1);
         },
     .unspent =
         [] { return PGBoard::getUnlockedKeysAmount() == 3 && PGBoard::Instance->collectedItemsArray[0][2] == -1; },
     .wonScreen = "panelClaimProduct"},
};

class PrizeRecord : public RaceTest, public testing::WithParamInterface<PrizeCase> {
protected:
    // Counts by name among the root objects, so two notices lying on top of each other are seen as
    // two.
    static int Notices() {
        return static_cast<int>(std::ranges::count(RootObjects(), std::string_view("saveFailedNotice"),
                                                   [](const Object* root) { return std::string_view(root->name); }));
    }
};

TEST_P(PrizeRecord, ThatCannotBeStoredChangesNothingAndIsToldOnce) {
    const PrizeCase& prize = GetParam();
    StartRace(prize.preferences);
    driver->Wait(kSettle);
    // The panel opens while the market file can still be written, so only the prize itself meets
    // the failure.
    const int item = prize.open(*driver);
    // The market file can no longer be replaced.
    std::filesystem::create_directory(dataFolder / "MarketData.xyz.new");
    prize.win(*driver);
    driver->Wait(kSettle);

    MarketDataManager& market = MarketDataManager::Instance();
    // The defaults must still be worn: selecting a prize that was not stored would dress the
    // player in something not owned.
    EXPECT_EQ(market.GetSelectedId(Skin), 1001);
    EXPECT_EQ(market.GetSelectedId(Hat), 4001);
    // 0 means that the case cannot name its item beforehand, and then only the other checks apply.
    if (item) {
        EXPECT_FALSE(market.IsMyItem(item));
    }
    EXPECT_TRUE(prize.unspent());
    // The season pass has no such screen and leaves the pointer null.
    if (prize.wonScreen) {
        EXPECT_FALSE(Shown(prize.wonScreen)) << "nothing was won";
    }
    // Exactly one: none would leave the player uninformed, and two would tell the same failure
    // twice.
    EXPECT_EQ(Notices(), 1);
    EXPECT_TRUE(Shown("saveFailedText"));
}

// The name of each case becomes part of its test's name, so it has to be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(Prizes, PrizeRecord, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PrizeCase>& info) { return info.param.name; });

}  // namespace
