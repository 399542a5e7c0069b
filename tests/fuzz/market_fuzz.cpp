// The market's file of owned items as any bytes: whatever it holds, the worn items stay ones the catalogue knows.

#include "engine/core/application.h"
#include "fuzz/fuzz_folder.h"
#include "hub/market/market_data_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Application().dataFolder = Fuzz::Folder();
    Fuzz::Store("MarketData.xyz", Fuzz::Text(data, size));
    MarketDataManager& market = MarketDataManager::Instance();
    market.GetMarketData();
    for (const MarketItemType type : {MarketItemType::Skin, MarketItemType::DanceMove, MarketItemType::Hat}) {
        const int worn = market.GetSelectedId(type);
        if (MarketDataManager::GetMarketItemType(worn) != type) Fuzz::Broken();
        market.IsMyItem(worn);
    }
    market.IsFreeItemAvailable();
    market.GetRandomItemToUnlock();
    market.SaveItem(market.GetHatItemToUnlock());
    return 0;
}
