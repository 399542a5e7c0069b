/*
 * Reads the store's products and runs the cells that show them. Tapping an owned body selects it,
 * while tapping a locked one just previews it on the vehicle. A purchase stores the body as owned
 * and in use, then takes the same path as a selection. CheckItem redraws a cell from the stored
 * state, so that state has to be written first.
 */
#include "minigames/climber/ui/store_item.h"

#include "ads/ad_viewer.h"
#include "engine/core/application.h"
#include "hub/model_icon.h"
#include "minigames/climber/race/player_controller.h"
#include "minigames/climber/ui/panel_store.h"

namespace project::climber {
namespace {

constexpr float kIconYaw = 235;

void PutOnWheels(Object& body) {
    // Both axles must exist under these names in each body's template, as the picture gets wheels
    // on each.
    for (const char* axle : {"forwardHingeJointTr", "backwardHingeJointTr"}) {
        Spawn("climber/parts/show_wheels", &body.Require(axle));
    }
}

}  // namespace

void Read(const Data& data, StoreItemSO& item) {
    data.AllowOnly({"productId", "product", "productName", "buyPrice", "buyType"});
    // The values follow the order of the struct's fields. The null holds the icon's place until
    // the picture is made below from the product just read.
    item = {data.Get<int>("productId"),
            data.Get<std::string>("product"),
            data.Get<std::string>("productName"),
            data.Get("buyPrice", 0),
            nullptr,
            data["buyType"].Choice<ProductBuyType>({{"Ad", ProductBuyType::Ad}, {"Coin", ProductBuyType::Coin}})};
    item.productIcon = ModelIcon({.model = item.product, .yaw = kIconYaw, .prepare = PutOnWheels});
}

void StoreItem::Bind(Binder& settings) {
    settings.Link("productIcon", productIcon);
    settings.Link("itemButton", itemButton);
    settings.Link("buyButton", buyButton);
    settings.Link("myProductBg", myProductBg);
    settings.Link("notMyProductBg", notMyProductBg);
    settings.Link("selectedProductBg", selectedProductBg);
}

void StoreItem::Init(const StoreItemSO& data, PanelStore& store) {
    item = data;
    panel = store;
    Self().name = item.productName;
    productIcon->sprite = item.productIcon;
    itemButton->onClick.Subscribe(this, &StoreItem::ItemButtonCallBack);
    buyButton->onClick.Subscribe(this, &StoreItem::BuyCallBack);
    // Comes last, because the selected cell uses both the item and the panel here.
    CheckItem();
}

void StoreItem::CheckItem() {
    const bool selected = item.productId == PanelStore::SelectedId();
    // The body in use counts as owned even when no purchase is stored for it.
    const bool owned = selected || PanelStore::IsMyProduct(item.productId);
    // Exactly one of the three backgrounds is shown: selected, owned but not selected, or locked.
    selectedProductBg->SetActive(selected);
    myProductBg->SetActive(owned && !selected);
    notMyProductBg->SetActive(!owned);
    buyButton->Self().SetActive(!owned);
    if (!selected) return;
    panel->SelectedStoreItem = this;
    Mount();
}

void StoreItem::Mount() const {
    PlayerController::Instance->SelectPlayer(item.product);
}

void StoreItem::ItemButtonCallBack() {
    // A preview leaves the stored selection alone, so closing the store brings the selected body
    // back.
    if (!PanelStore::IsMyProduct(item.productId)) return Mount();
    PanelStore::SetSelectedId(item.productId);
    BecomeSelected();
}

void StoreItem::BuyCallBack() {
    if (Application().isEditor) return Unlock();
    const auto answer = [this](bool granted) {
        if (granted) Unlock();
    };
    // The callback uses this cell and the answer arrives through the ad viewer, so it is wrapped
    // in a guard tied to the cell.
    Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guard(this, answer), "Climber_Rew_Ad");
}

void StoreItem::Unlock() {
    PanelStore::onBuyProduct.Raise();
    PanelStore::AddToMyProduct(item.productId);
    PlaySound("sounds/ui/unlock");
    BecomeSelected();
}

void StoreItem::BecomeSelected() {
    // Kept before CheckItem puts this cell in its place.
    const Ref<StoreItem> earlier = panel->SelectedStoreItem;
    CheckItem();
    // The earlier cell now finds another id stored and drops its selected look. When it is this
    // same cell, a second check would only mount the body again.
    if (earlier.Get() != this) earlier->CheckItem();
}

}  // namespace project::climber
