#pragma once

#include <string_view>
#include <vector>

enum class MarketItemType { Skin, DanceMove, Dress, Hat };

/// The kind's name, which is also the preference key of its selected item.
std::string_view NameOf(MarketItemType marketItemType);

struct MarketItemInfo {
    int id = 0;
    int buyPrice = 0;  ///< Coins.
};

/// The catalogue of the cosmetic market.
class MarketItemData {
public:
    /// The items of one kind, in the market's order. Throws for a kind that does not exist.
    static const std::vector<MarketItemInfo>& GetAllMarketInfo(MarketItemType marketItemType);
};
