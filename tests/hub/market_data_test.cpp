/*
 * Checks the record of owned items without running a scene: its defaults, its growth, its repair
 * after damage and the choice of prizes. Owned ids stand in a JSON file, while the item worn of
 * each type is a preference named after the type. A test puts files and preferences in place
 * before it first asks Market().
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "hub/market/market_data_manager.h"
#include "support/engine_test.h"

namespace {

using enum MarketItemType;

class MarketFile : public EngineTest {
protected:
    std::filesystem::path File() const { return dataFolder / "MarketData.xyz"; }
    static MarketDataManager& Market() { return MarketDataManager::Instance(); }
    static void OwnAll(MarketItemType type) {
        for (const MarketItemInfo& item : MarketItemData::GetAllMarketInfo(type)) Market().SaveItem(item.id);
    }
};

TEST_F(MarketFile, StartsWithTheDefaultsAndOnlyGrows) {
    Market().SaveSelectedId(4005, Hat);
    Market().SaveSelectedId(1001, Skin);
    // Selecting 4005 also makes it owned, so it joins the three defaults; 1001 is there already
    // and is not added twice.
    EXPECT_EQ(ReadFile(File()), R"({"AllItem":[1001,3001,4001,4005]})");
    EXPECT_EQ(Market().GetSelectedId(Hat), 4005);
    EXPECT_EQ(Market().GetSelectedId(Dress), 0);
    // 4001 is owned from the start, so 4002 is the first hat still to be had.
    EXPECT_EQ(Market().GetHatItemToUnlock(), 4002);
}

TEST_F(MarketFile, WhenDamagedIsKeptAsideAndRebuiltWithWhatIsWorn) {
    WriteFileSafely(File(), R"({"AllItem":[1001,30)");
    Preferences::SetInt("Skin", 2009);
    // No item has the id 77, so the repair must leave it out, while the worn 2009 is added to the
    // defaults.
    Preferences::SetInt("Hat", 77);
    EXPECT_TRUE(Market().IsMyItem(2009));
    EXPECT_THAT(Market().GetMarketData()->AllItem, testing::ElementsAre(1001, 3001, 4001, 2009));
    EXPECT_EQ(ReadFile(File().string() + ".damaged"), R"({"AllItem":[1001,30)");
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(MarketFile, ARandomPrizeIsNewWhileAnythingIs) {
    OwnAll(Skin);
    while (Market().IsFreeItemAvailable()) {
        const int prize = Market().GetRandomItemToUnlock();
        ASSERT_FALSE(Market().IsMyItem(prize));
        ASSERT_EQ(MarketDataManager::GetMarketItemType(prize), Hat);
        // Each saved prize shrinks the choice by one, which is what ends the loop.
        Market().SaveItem(prize);
    }
    // With everything owned the answers fall back to the defaults, 1001 and 4001.
    EXPECT_EQ(Market().GetRandomItemToUnlock(), 1001);
    EXPECT_EQ(Market().GetHatItemToUnlock(), 4001);
}

}  // namespace
