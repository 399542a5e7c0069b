/*
 * Keeps the owned bodies and the one in use in the preferences, and fills the store with a cell
 * for each listed product. The cells read that stored state themselves, and the selected one
 * reports back through SelectedStoreItem. Closing the store mounts that cell's body and hands over
 * to the race controls.
 */
#include "minigames/climber/ui/panel_store.h"

#include "engine/storage/preferences.h"
#include "hub/ui_manager.h"
#include "minigames/climber/game_manager.h"
#include "minigames/climber/ui/ui_controller.h"

namespace project::climber {
namespace {

constexpr auto kSelectedKey = "SelectedId";

std::string OwnedKey(int productId) {
    // Product 7 is stored under "Product_7".
    return "Product_" + std::to_string(productId);
}

}  // namespace

int PanelStore::SelectedId() {
    return Preferences::GetInt(kSelectedKey, DefaultProductId);
}

void PanelStore::SetSelectedId(int productId) {
    Preferences::SetInt(kSelectedKey, productId);
}

void PanelStore::AddToMyProduct(int productId) {
    Preferences::SetInt(OwnedKey(productId), 1);
    SetSelectedId(productId);
}

bool PanelStore::IsMyProduct(int productId) {
    // The default body is owned without a stored entry, so a new player has one to drive.
    return productId == DefaultProductId || Preferences::GetInt(OwnedKey(productId)) == 1;
}

void PanelStore::Bind(Binder& settings) {
    settings.Required("storeItemSO_List", storeItemSO_List);
    settings.Link("contentTr", contentTr);
    settings.Required("storeItem", storeItem);
    settings.Link("crossButton", crossButton);
    settings.Link("homeButton", homeButton);
    settings.Link("resCountText", resCountText);
}

void PanelStore::OnFirstFrame() {
    // A stored id that the store does not know would leave the vehicle without a body.
    if (std::ranges::count(storeItemSO_List, SelectedId(), &StoreItemSO::productId) == 0)
        SetSelectedId(DefaultProductId);
    // The selected id must be valid before this loop, because the cell that matches it mounts its
    // body during Init.
    for (const StoreItemSO& item : storeItemSO_List) {
        StoreItem& cell = Spawn(storeItem, contentTr).Require<StoreItem>();
        storeItemList.emplace_back(cell);
        cell.Init(item, *this);
    }
    crossButton->onClick.Subscribe(this, &PanelStore::CrossCallBack);
    // Leaving from the store passes false, so no interstitial is requested.
    homeButton->onClick.Subscribe(this, [] { UIController::Instance->HomeCallBack(false); });
    resCountText->SetText(UIManager::GetTotalCoin());
}

void PanelStore::CrossCallBack() {
    // A locked body may be on the vehicle for a preview, so the selected one is mounted again
    // before the race.
    SelectedStoreItem->Mount();
    UIController::Instance->OnStoreCloseCallback();
    GameManager::Instance().IsStoreOpen = false;
    Self().Destroy();
}

}  // namespace project::climber
