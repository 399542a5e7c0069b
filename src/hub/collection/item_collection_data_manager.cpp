/*
 * Keeps the collection's progress in the stored preferences, as a collected flag and an advert
 * count for each vehicle. A fixed table gives the order of the list and the adverts needed, and
 * lookups join its rows with the stored flags. The first vehicle is saved whenever the single
 * instance is built, so the player has one from the start.
 */
#include "hub/collection/item_collection_data_manager.h"

#include <algorithm>
#include <string>

#include "engine/storage/preferences.h"

namespace ItemCollection::Scripts {
namespace {

namespace Preferences = Engine::Preferences;

constexpr int kFirstVehicle = 1001;

// Each row is an id and the adverts that unlock it. The flag stays false here and is filled in on
// copies.
constexpr CollectionItemData AllItemCollectionList[] = {
    {1001, 1}, {2001, 2}, {3001, 3}, {3002, 3}, {1002, 1}, {2002, 2}, {3003, 3}, {3004, 3}, {3005, 3}, {1003, 1},
    {2003, 2}, {3006, 3}, {3007, 3}, {3008, 3}, {1004, 1}, {2004, 2}, {3009, 3}, {3010, 3}, {3011, 3}, {1005, 1},
    {3012, 3}, {3013, 3}, {3014, 3}, {3015, 3}, {3016, 3}, {3017, 3}, {3019, 3}, {3018, 3}, {3020, 3},
};

// The prefix keeps the count of 2001, under AdCount-2001, apart from its collected flag, under
// plain 2001.
std::string AdCountKey(int id) {
    return "AdCount-" + std::to_string(id);
}

}  // namespace

ItemCollectionDataManager& ItemCollectionDataManager::Instance() {
    static ItemCollectionDataManager instance;
    return instance;
}

ItemCollectionDataManager::ItemCollectionDataManager() {
    SaveCollectionItem(kFirstVehicle);
}

void ItemCollectionDataManager::SaveCollectionItem(int id) {
    Preferences::SetInt(std::to_string(id), 1);
}

bool ItemCollectionDataManager::IsUnlockedItem(int id) const {
    return Preferences::GetInt(std::to_string(id)) == 1;
}

std::vector<CollectionItemData> ItemCollectionDataManager::GetAllData() const {
    std::vector<CollectionItemData> rows(std::begin(AllItemCollectionList), std::end(AllItemCollectionList));
    for (CollectionItemData& row : rows) row.isUnlocked = IsUnlockedItem(row.id);
    return rows;
}

CollectionItemData ItemCollectionDataManager::GetCollectionItemData(int id) const {
    const auto* row = std::ranges::find(AllItemCollectionList, id, &CollectionItemData::id);
    if (row == std::end(AllItemCollectionList)) return {};
    return {id, row->maxAdToReveal, IsUnlockedItem(id)};
}

void ItemCollectionDataManager::UpdateItemAdCount(int id) {
    // Writes the count back with a floor of 0 before adding, so a stored -2 becomes 0 and then 1.
    Preferences::SetInt(AdCountKey(id), GetItemAdCount(id));
    Preferences::AddInt(AdCountKey(id), 1);
}

int ItemCollectionDataManager::GetItemAdCount(int id) const {
    return std::max(Preferences::GetInt(AdCountKey(id)), 0);
}

}  // namespace ItemCollection::Scripts
