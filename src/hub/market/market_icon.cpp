/*
 * Makes an item's market picture from a model: the hat alone, or the rider wearing the skin or
 * holding a pose of the dance.
 */
#include "hub/market/market_icon.h"

#include "hub/market/market_character.h"
#include "hub/market/market_data_manager.h"
#include "hub/model_icon.h"

TexturePtr MarketIcon(int id) {
    const std::string variant = "Market/i" + std::to_string(id);
    const MarketItemType type = MarketDataManager::GetMarketItemType(id);
    // The value is present, because Hats is built from the same catalogue that made this id a hat.
    if (type == MarketItemType::Hat)
        return ModelIcon({.model = MarketCharacter::Hats().GetObject(id).value(), .variant = variant});

    const auto prepare = [id, type](Object& rider) {
        if (type == MarketItemType::Skin) return rider.GetInChildren<RiderSkin>()->Wear(id);
        // A still picture needs a single pose, so the dance is jumped into rather than played.
        rider.Require<Animator>().JumpTo("dance_" + std::to_string(id), 0.25f);
    };
    return ModelIcon({.model = "rider/rider", .yaw = 195, .prepare = prepare, .variant = variant});
}
