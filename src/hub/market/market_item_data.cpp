/*
 * Holds the market's fixed price lists and finds the one for a kind. Both public lookups go
 * through ShelfOf, which uses the kind's integer value as an index into a table built on the first
 * call.
 */
#include "hub/market/market_item_data.h"

#include <array>
#include <stdexcept>

namespace {

struct Shelf {
    std::string_view name;
    std::vector<MarketItemInfo> items;
};

const std::vector<MarketItemInfo> skinItems = {
    {1001, 350},  {1002, 350},  {1003, 350},  {1004, 350},  {1005, 350},  {1006, 350},  {1007, 350},  {1008, 350},
    {2001, 500},  {2002, 650},  {2003, 800},  {2004, 950},  {2005, 1500}, {2006, 1250}, {2007, 1400}, {2008, 1550},
    {2009, 1700}, {2010, 1850}, {2011, 2000}, {2012, 2150}, {2013, 2300}, {2014, 2450}, {2015, 2600}, {2016, 2750},
    {2017, 2900}, {2018, 3050}, {2019, 3200}, {2020, 3350}, {2021, 3500},
};
const std::vector<MarketItemInfo> danceMoveItems = {
    {3001, 350}, {3002, 350}, {3003, 350}, {3004, 350}, {3005, 350}, {3006, 350}, {3007, 350}, {3008, 350},
};
// Ids repeat between lists: 2001 costs 100 here and 500 among the skins, so a price must be looked
// up by kind and id together.
const std::vector<MarketItemInfo> dressItems = {
    {2001, 100}, {2002, 150}, {2003, 200}, {2004, 250}, {2005, 300}, {2006, 350}, {2007, 400}, {2008, 450},
};
const std::vector<MarketItemInfo> hatItems = {
    {4001, 200}, {4002, 200}, {4003, 300}, {4004, 300}, {4005, 400}, {4006, 400},
    {4007, 500}, {4008, 500}, {4009, 600}, {4010, 600}, {4011, 700}, {4012, 700},
};

// The shelves must stand in the order of the enum: Hat has the value 3 and so takes the fourth.
// The table is static, so the references handed out stay valid after the call.
const Shelf& ShelfOf(MarketItemType marketItemType) {
    static const std::array<Shelf, 4> shelves = {
        {{"Skin", skinItems}, {"DanceMove", danceMoveItems}, {"Dress", dressItems}, {"Hat", hatItems}}};
    const auto index = static_cast<std::size_t>(marketItemType);
    // A negative value turns into a huge index in the cast, so this one comparison catches both
    // ends.
    if (index >= shelves.size()) throw std::out_of_range("marketItemType");
    return shelves[index];
}

}  // namespace

std::string_view NameOf(MarketItemType marketItemType) {
    return ShelfOf(marketItemType).name;
}

const std::vector<MarketItemInfo>& MarketItemData::GetAllMarketInfo(MarketItemType marketItemType) {
    return ShelfOf(marketItemType).items;
}
