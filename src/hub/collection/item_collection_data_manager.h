#pragma once

#include <vector>

namespace ItemCollection::Scripts {

struct CollectionItemData {
    int id = 0;
    int maxAdToReveal = 0;
    bool isUnlocked = false;
};

/// Which vehicles the player has collected, and the one chosen to play the next race with.
class ItemCollectionDataManager {
public:
    static ItemCollectionDataManager& Instance();

    void SaveCollectionItem(int id);
    bool IsUnlockedItem(int id) const;
    /// Every vehicle, in the collection's order.
    std::vector<CollectionItemData> GetAllData() const;
    /// All zero for an id that the collection does not have.
    CollectionItemData GetCollectionItemData(int id) const;

    /// Counts one more advert watched for the vehicle.
    void UpdateItemAdCount(int id);
    int GetItemAdCount(int id) const;

    // The hand-over to the race, which clears the flag.
    bool IsFromCollectionPanel = false;
    int CollectionItemIdToPlayWith = 0;

private:
    ItemCollectionDataManager();
};

}  // namespace ItemCollection::Scripts
