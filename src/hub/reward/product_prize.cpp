/*
 * Saves a won skin or hat, then refreshes the rider's look if there is one.
 */
#include "hub/reward/product_prize.h"

#include "hub/market/market_data_manager.h"
#include "race/gm.h"
#include "race/racer/player.h"

bool GiveProductPrize(int id) {
    const MarketItemType type = MarketDataManager::GetMarketItemType(id);
    if (type != MarketItemType::Skin && type != MarketItemType::Hat) return false;
    const bool recorded = MarketDataManager::Instance().SaveSelectedId(id, type);
    // Without a GM there is no rider to dress, but the save still counts.
    if (GM::IsInstanceNull()) return recorded;
    if (const Ref<Player>& rider = GM::Instance().player) {
        rider->UpdateTexture();
        rider->UpdateHat();
    }
    return recorded;
}
