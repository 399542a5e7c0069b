#pragma once

#include <filesystem>
#include <optional>

#include "hub/market/market_item_data.h"

/// The content of the market file.
struct MarketData {
    std::vector<int> AllItem;  ///< Owned ids of every kind, in the order in which they were got.
};

/// What the player owns and wears. The market file is the only record of ownership, and is read at every question.
class MarketDataManager {
public:
    static MarketDataManager& Instance();

    /// Owns and selects the first skin, dance and hat.
    void AddDefault();

    int GetSelectedId(MarketItemType type) const;
    /// Records the item as owned and then selects it. A record that fails selects nothing, and answers false.
    bool SaveSelectedId(int id, MarketItemType type);
    /// Answers whether the item is now on record.
    bool SaveItem(int id);
    /// Nothing without a file. A damaged file is kept aside, and rebuilt from the defaults and the selected items.
    std::optional<MarketData> GetMarketData() const;
    bool IsMyItem(int id) const;

    // Prizes. With nothing left to win, each answers the first item of its kind.
    int GetHatItemToUnlock() const;
    int GetRandomSkinItemToUnlock() const;
    /// A hat or a skin that is not owned, by an even chance while there are both.
    int GetRandomItemToUnlock() const;
    bool IsFreeItemAvailable() const;

    /// Dresses share their ids with skins, so an id is never taken for a dress.
    static MarketItemType GetMarketItemType(int id);
    static bool IsJigsawProductSkin(int id);

private:
    MarketDataManager();

    std::vector<int> NotOwned(MarketItemType type) const;
    MarketData Rebuild() const;
    bool Write(const MarketData& data) const;

    std::filesystem::path saveFile;
};
