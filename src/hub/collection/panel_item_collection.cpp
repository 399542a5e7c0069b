/*
 * Runs the collection's screen. The first frame sizes the list, binds the buttons, creates a cell
 * for each vehicle and selects the first. Select is the centre: it updates the stand, the
 * highlight, the play button and the advert offer together from the stored state. Watched adverts
 * are counted for the selected cell, and the last one needed unlocks it and selects it again.
 * Playing hands the chosen id to the data manager before the hub scene loads.
 */
#include "hub/collection/panel_item_collection.h"

#include "ads/ad_viewer.h"
#include "engine/core/screen.h"
#include "frame/device_type_manager.h"
#include "hub/collection/item_collection_audio_manager.h"
#include "hub/collection/item_collection_model.h"
#include "hub/showroom.h"

namespace ItemCollection::Scripts {
namespace {

constexpr int kHubScene = 1;

// The list's height is given for a screen of this size, and grows with a bigger or taller one.
constexpr Vec2 kListScreen{720, 1280};
constexpr float kPhoneListHeight = 530;
constexpr float kTabletListHeight = 480;

constexpr Showroom kShowroom{.behindList = 90, .across = 28, .up = 29};

}  // namespace

void PanelItemCollection::Bind(Binder& settings) {
    settings.Link("panelCollectionBody", panelCollectionBody);
    settings.Link("content", content);
    settings.Link("btnCross", btnCross);
    settings.Link("btnPlay", btnPlay);
    settings.Link("panelWatchAd", panelWatchAd);
    settings.Link("imgPanelWatchIcon", imgPanelWatchIcon);
    settings.Link("txtPanelWatchAdCount", txtPanelWatchAdCount);
    settings.Link("btnAdReward", btnAdReward);
    settings.Link("btnWatchAdCross", btnWatchAdCross);
    settings.Link("btnWatchAdCrossSmall", btnWatchAdCrossSmall);
    settings.Links("unlockParticleList", unlockParticleList);
}

void PanelItemCollection::OnFirstFrame() {
    const float height = DeviceTypeManager::IsTabletOrIpad() ? kTabletListHeight : kPhoneListHeight;
    // The larger ratio counts. On a phone of 720 by 1600 the ratios are 1 and 1.25, so the list is
    // 530 * 1.25 = 662.5 high.
    const Vec2 growth = Screen::Size() / kListScreen;
    panelCollectionBody->SetSize({Screen::kWidth, height * std::max(growth.x, growth.y)});

    BindButton(*btnPlay, &PanelItemCollection::PlayCallBack);
    BindButton(*btnCross, &PanelItemCollection::Close);
    BindButton(*btnAdReward, &PanelItemCollection::AdRewardCallBack);
    BindButton(*btnWatchAdCross, &PanelItemCollection::CloseOffer);
    BindButton(*btnWatchAdCrossSmall, &PanelItemCollection::CloseOffer);
    CreateCells();
    // Needs the cells created just above. The first is the vehicle that the data manager always
    // saves as collected, so the screen opens without an offer.
    Select(*collectionItemList.front());
}

void PanelItemCollection::OnLateFrame() {
    // Repeated each frame with the list's present height, so the showroom's framing follows a
    // change of it.
    FrameShowroom(panelCollectionBody->Size().y, kShowroom);
}

void PanelItemCollection::BindButton(Button& button, void (PanelItemCollection::*action)()) {
    button.onClick.Subscribe(this, [this, action] {
        ItemCollectionAudioManager::PlayTap();
        (this->*action)();
    });
}

void PanelItemCollection::CreateCells() {
    for (const CollectionItemData& row : dataManager.GetAllData()) {
        auto& cell = Spawn("hub/collection/cell", content.Get()).Require<CollectionItem>();
        // A vehicle whose model is missing still gets its cell; choosing it leaves the stand
        // empty.
        cell.Init({row.id, VehicleModels().GetObject(row.id)}, *this);
        collectionItemList.emplace_back(cell);
    }
}

void PanelItemCollection::Select(CollectionItem& cell) {
    const auto& [id, model] = cell.Context();
    const bool collected = dataManager.IsUnlockedItem(id);
    ItemCollectionModel::Instance().ShowModel(model, collected);
    btnPlay->Self().SetActive(collected);

    // The old cell is cleared before the new one is marked, so selecting the same cell again, as
    // CountAdvert does, leaves it marked.
    if (CurrentSelectionItem) CurrentSelectionItem->SetSelected(false);
    CurrentSelectionItem = cell;
    cell.SetSelected(true);

    panelWatchAd->SetActive(!collected);
    if (!collected) imgPanelWatchIcon->sprite = lockSpriteSO.GetObject(id);
    // Comes last to put this cell's advert count into the panel's shared text.
    cell.Refresh();
}

void PanelItemCollection::AdRewardCallBack() {
    const auto answered = [this](bool granted) {
        // An advert that was not granted changes nothing.
        if (granted) CountAdvert();
    };
    Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guard(this, answered), "Collection");
}

void PanelItemCollection::CountAdvert() {
    const int id = CurrentSelectionItem->Context().id;
    dataManager.UpdateItemAdCount(id);
    // With three adverts needed, the first two only refresh the count; at the third, 3 < 3 fails
    // and the vehicle is unlocked.
    if (dataManager.GetItemAdCount(id) < dataManager.GetCollectionItemData(id).maxAdToReveal) {
        return CurrentSelectionItem->Refresh();
    }
    // Saved before Select, which reads the stored flag to decide between the play button and the
    // offer.
    dataManager.SaveCollectionItem(id);
    Select(*CurrentSelectionItem);

    const ItemCollectionAudioManager& audio = *ItemCollectionAudioManager::Instance();
    audio.PlaySFX(audio.unlockItem);
    for (const Ref<ParticleSystem>& particles : unlockParticleList) particles->Play();
}

void PanelItemCollection::PlayCallBack() {
    const auto answered = [this](bool granted) {
        if (!granted) return;
        // Both values are set before Close changes the scene. They outlive this panel because the
        // data manager is a static instance.
        dataManager.IsFromCollectionPanel = true;
        dataManager.CollectionItemIdToPlayWith = CurrentSelectionItem->Context().id;
        Close();
    };
    Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guard(this, answered), "Collection-PlayBtnRewAd");
}

void PanelItemCollection::Close() {
    Scenes::Load(kHubScene);
}

}  // namespace ItemCollection::Scripts
