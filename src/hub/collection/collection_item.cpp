/*
 * Draws one vehicle's cell as collected or locked, and passes its taps to the panel. Init hands
 * over the id, the model and the panel, and must come before a Refresh or a tap, since both reach
 * through that panel. Refresh reads the stored state anew, so it can be repeated after each
 * advert.
 */
#include "hub/collection/collection_item.h"

#include <fmt/core.h>

#include "hub/collection/item_collection_audio_manager.h"
#include "hub/collection/panel_item_collection.h"

namespace ItemCollection::Scripts {
namespace {

constexpr Vec2 kLockedIconLift{0, 13};  // Makes room for the badge.

}  // namespace

void CollectionItem::Bind(Binder& settings) {
    settings.Link("btnItem", btnItem);
    settings.Link("imgCell", imgCell);
    settings.Link("imgIcon", imgIcon);
    settings.Link("imgItemClicked", imgItemClicked);
    settings.Link("unlockObjByAd", unlockObjByAd);
    settings.Link("txtAdCount", txtAdCount);
    settings.Required("cellLocked", cellLocked);
    settings.Required("cellUnLocked", cellUnLocked);
}

void CollectionItem::OnCreate() {
    btnItem->onClick.Subscribe(this, [this] {
        ItemCollectionAudioManager::PlayTap();
        panelItemCollection->Select(*this);
    });
    SetSelected(false);
}

void CollectionItem::Init(ItemCollectionContext context, PanelItemCollection& panel) {
    itemCollectionContext = std::move(context);
    panelItemCollection = panel;
    Self().name = fmt::format("cell{}", itemCollectionContext.id);
    Refresh();
}

void CollectionItem::Refresh() {
    const ItemCollectionDataManager& dataManager = ItemCollectionDataManager::Instance();
    const auto [id, maxAdToReveal, collected] = dataManager.GetCollectionItemData(itemCollectionContext.id);
    const PanelItemCollection& panel = *panelItemCollection;

    unlockObjByAd->SetActive(!collected);
    imgCell->sprite = collected ? cellUnLocked : cellLocked;
    imgIcon->sprite = (collected ? panel.unLockSpriteSO : panel.lockSpriteSO).GetObject(id);
    // An id without a model has no icon, and the image is then switched off.
    imgIcon->SetEnabled(imgIcon->sprite != nullptr);
    imgIcon->Self().Require<Rect>().SetAnchoredPosition(collected ? Vec2(0) : kLockedIconLift);
    if (collected) return;

    const std::string watched = fmt::format("{}/{}", dataManager.GetItemAdCount(id), maxAdToReveal);
    txtAdCount->SetText(watched);
    // The panel has a single count text, which every locked cell writes, so the last one refreshed
    // owns it. That is why Select ends by refreshing the chosen cell. One advert out of three
    // reads 1/3.
    panel.txtPanelWatchAdCount->SetText(watched);
}

}  // namespace ItemCollection::Scripts
