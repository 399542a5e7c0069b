#pragma once

#include "engine/effects/particle_system.h"
#include "hub/collection/collection_item.h"
#include "hub/collection/item_collection_data_manager.h"
#include "hub/collection/vehicle_catalogue.h"

namespace ItemCollection::Scripts {

/// The collection's screen: the list of vehicles, the offer for a locked one, and the way back to the race.
class PanelItemCollection : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Puts the cell's vehicle on the stand, and offers it for adverts if it is locked.
    void Select(CollectionItem& cell);

    const VehicleIcons unLockSpriteSO{.locked = false};
    const VehicleIcons lockSpriteSO{.locked = true};
    Ref<Text> txtPanelWatchAdCount;

private:
    void BindButton(Button& button, void (PanelItemCollection::*action)());
    void CreateCells();
    void AdRewardCallBack();
    void CountAdvert();
    void CloseOffer() { panelWatchAd->Hide(); }
    void PlayCallBack();
    void Close();

    Ref<Rect> panelCollectionBody;
    Ref<Object> content;
    Ref<Button> btnCross;
    Ref<Button> btnPlay;
    Ref<Object> panelWatchAd;
    Ref<Image> imgPanelWatchIcon;
    Ref<Button> btnAdReward;
    Ref<Button> btnWatchAdCross;
    Ref<Button> btnWatchAdCrossSmall;
    std::vector<Ref<ParticleSystem>> unlockParticleList;

    ItemCollectionDataManager& dataManager = ItemCollectionDataManager::Instance();
    std::vector<Ref<CollectionItem>> collectionItemList;
    Ref<CollectionItem> CurrentSelectionItem;
};

}  // namespace ItemCollection::Scripts
