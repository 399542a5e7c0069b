/*
 * Drives the market screen from tabs to purchase. Opening a tab sets CurrentMarketItemType and
 * rebuilds the cells, and the type then decides which list, saved selection and preview are used.
 * SelectedItem is the state shared with the cells: a tap or a freshly filled tab sets it, and
 * BuyCallBack acts on it. The coin total belongs to UIManager; coinCount is only a copy, read
 * again before a purchase is judged.
 */
#include "hub/market/panel_market.h"

#include "engine/core/screen.h"
#include "engine/storage/preferences.h"
#include "hub/market/market_audio_manager.h"
#include "hub/market/market_character.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/save_failed_notice.h"
#include "hub/showroom.h"
#include "hub/ui_manager.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/user_stats.h"

namespace {

using enum MarketItemType;

constexpr int kHubScene = 1;
constexpr float kCellGrowFrom = 0.5f;
constexpr float kCellGrowSeconds = 1;
constexpr Vec2 kIconOfItemInUse{0, 5};
constexpr Vec2 kIconOfOtherItems{0, 13};

constexpr const char* kBuyCountKey = "BuyCount";
constexpr int kReportedPurchases = 3;

// The list takes this share of the screen's height, within bounds, and the character the rest.
constexpr float kListShare = 0.44f;
constexpr float kShortestList = 600, kTallestList = 900;

constexpr Showroom kShowroom{.behindList = 90, .across = 30, .up = 34};

std::string_view PurchaseEvent(MarketItemType type) {
    switch (type) {
        case Skin:
            return "CharacterBuyCompleted";
        case DanceMove:
            return "MovesBuyCompleted";
        case Hat:
            return "CapBuyCompleted";
        case Dress:
            break;
    }
    return "";
}

}  // namespace

void PanelMarket::Bind(Binder& settings) {
    settings.Link("btnSkin", btnSkin);
    settings.Link("btnDanceMove", btnDanceMove);
    settings.Link("btnHat", btnHat);
    settings.Link("btnCross", btnCross);
    settings.Link("btnBuy", btnBuy);
    settings.Link("btnPlay", btnPlay);
    settings.Link("content", content);
    settings.Link("listArea", listArea);
    settings.Link("panelCoinShortage", panelCoinShortage);
    settings.Link("txtBuyPrice", txtBuyPrice);
    settings.Link("txtCoinCount", txtCoinCount);
    settings.Link("txtNotEnoughCoinWarning", txtNotEnoughCoinWarning);
    settings.Required("spriteSelectBtn", spriteSelectBtn);
    settings.Required("spriteDeselectBtn", spriteDeselectBtn);
    settings.OptionalLinks("buyEffects", buyEffects);
    settings.Required("cell", cell);
}

// The data manager must be set before OpenTab, since filling the cells asks it which items are
// owned and which one is selected.
void PanelMarket::OnFirstFrame() {
    marketDataManager = &MarketDataManager::Instance();
    Rect& list = listArea->Require<Rect>();
    // On a screen 1600 units high the list gets 0.44 * 1600 = 704. At 1200 the share is 528 and is
    // raised to 600; at 2400 it is 1056 and is cut to 900.
    list.SetSize({Screen::kWidth, std::clamp(Screen::Size().y * kListShare, kShortestList, kTallestList)});
    btnSkin->onClick.Subscribe(this, [this] { OpenTab(Skin); });
    btnDanceMove->onClick.Subscribe(this, [this] { OpenTab(DanceMove); });
    btnHat->onClick.Subscribe(this, [this] { OpenTab(Hat); });
    btnCross->onClick.Subscribe(this, &PanelMarket::Close);
    btnPlay->onClick.Subscribe(this, &PanelMarket::Close);
    btnBuy->onClick.Subscribe(this, &PanelMarket::BuyCallBack);
    OpenTab(Hat);
    UpdateResourceBar();
    txtNotEnoughCoinWarning->Self().Hide();
    panelCoinShortage->Hide();
}

// Runs after OnFirstFrame has sized the list, and passes on its current height each time, so the
// character's view follows the list if its size changes.
void PanelMarket::OnLateFrame() {
    FrameShowroom(listArea->Require<Rect>().Size().y, kShowroom);
}

void PanelMarket::UpdateResourceBar() {
    coinCount = UIManager::GetTotalCoin();
    txtCoinCount->SetText(coinCount);
}

void PanelMarket::OpenTab(MarketItemType type) {
    MarketAudioManager::PlayTap();
    for (const Ref<Button>& tab : {btnSkin, btnDanceMove, btnHat}) {
        tab->Self().Require<Image>().sprite = spriteDeselectBtn;
    }
    const Ref<Button>& chosen = type == Skin ? btnSkin : type == DanceMove ? btnDanceMove : btnHat;
    chosen->Self().Require<Image>().sprite = spriteSelectBtn;
    // Set before FillCells, which reads the list, the saved id and the ownership rules by this
    // type.
    CurrentMarketItemType = type;
    FillCells();
}

// Replaces all cells with those of the open tab. Both buttons are hidden first because the old
// choice no longer applies; the selected cell's first frame, or a tap, shows the right one again.
void PanelMarket::FillCells() {
    btnBuy->Self().Hide();
    btnPlay->Self().Hide();
    for (const Ref<MarketItem>& old : allMarketItem) {
        if (old) old->Self().Destroy();
    }
    allMarketItem.clear();

    for (const MarketItemInfo& info : MarketItemData::GetAllMarketInfo(CurrentMarketItemType)) {
        // A jigsaw's skin is won there, and only then sold here.
        if (CurrentMarketItemType == Skin && MarketDataManager::IsJigsawProductSkin(info.id) &&
            !marketDataManager->IsMyItem(info.id)) {
            continue;
        }
        Object& made = Spawn(cell, content.Get());
        made.SetLocalScale(Vec3(kCellGrowFrom));
        Tweens::Scale(made, kOne, kCellGrowSeconds).Ease(Ease::OutExpo);
        auto& item = made.Require<MarketItem>();
        // The cell needs its panel and entry before its first frame, where it compares itself with
        // SelectedItem.
        item.Init(*this, info);
        item.itemType = CurrentMarketItemType;
        allMarketItem.emplace_back(item);
    }

    // Looked up only once all cells exist. It is null when the saved id has no cell in this tab,
    // and the calls below then clear the marks and hide the use labels.
    SelectedItem = GetSelectedItem();
    SelectItemTemporary(SelectedItem.Get());
    SelectItem(SelectedItem.Get());
    InitAllItem();
    MarketCharacter::Instance->UpdateCharacter();
}

int PanelMarket::GetSelectedId() const {
    return marketDataManager->GetSelectedId(CurrentMarketItemType);
}

MarketItem* PanelMarket::GetSelectedItem() const {
    const int id = GetSelectedId();
    for (const Ref<MarketItem>& item : allMarketItem) {
        if (item->marketItemInfo.id == id) return item.Get();
    }
    return nullptr;
}

void PanelMarket::SelectItemTemporary(MarketItem* chosen) {
    for (const Ref<MarketItem>& item : allMarketItem) item->imgItemClicked->Hide();
    // Unlike SelectItem, this stores a null choice too, after which BuyCallBack does nothing.
    SelectedItem = chosen;
    if (chosen) chosen->imgItemClicked->Show();
}

// Moves the in-use mark and the icon's offset to one cell. Every cell is reset first, so no second
// mark can remain. Null clears the marks but leaves SelectedItem as it was.
void PanelMarket::SelectItem(MarketItem* chosen) {
    for (const Ref<MarketItem>& item : allMarketItem) {
        item->imgSkinIcon->Self().Require<Rect>().SetAnchoredPosition(kIconOfOtherItems);
        item->imgSelectedItem->Hide();
    }
    if (!chosen) return;
    SelectedItem = chosen;
    chosen->imgSelectedItem->Show();
    chosen->imgSkinIcon->Self().Require<Rect>().SetAnchoredPosition(kIconOfItemInUse);
}

// Judges by SelectedItem, not by the saved id, so the choice must be set before the call. With
// hats 4001 and 4003 owned and 4003 selected, 4003 reads as in use, 4001 as ready to use, and
// 4002, not owned, shows neither label.
void PanelMarket::InitAllItem() {
    for (const Ref<MarketItem>& item : allMarketItem) {
        Object& inUse = item->txtItemInUse->Self();
        Object& use = item->txtUse->Self();
        if (!marketDataManager->IsMyItem(item->marketItemInfo.id) || !SelectedItem) {
            inUse.Hide();
            use.Hide();
        } else {
            const bool worn = item->marketItemInfo.id == SelectedItem->marketItemInfo.id;
            inUse.SetActive(worn);
            use.SetActive(!worn);
        }
    }
}

void PanelMarket::InitBtnBuy(const MarketItemInfo& info) {
    const bool owned = marketDataManager->IsMyItem(info.id);
    btnBuy->Self().SetActive(!owned);
    btnPlay->Self().SetActive(owned);
    txtBuyPrice->SetText(info.buyPrice);
}

void PanelMarket::Preview(int id) const {
    MarketCharacter& character = *MarketCharacter::Instance;
    switch (CurrentMarketItemType) {
        case Skin:
            return character.UpdateSkin(id);
        case DanceMove:
            return character.UpdateDanceMove(id);
        case Dress:
            return character.UpdateDress(id);
        case Hat:
            return character.UpdateHat(id);
    }
    // Each kind returns from its own case, so only a value outside the enum gets here.
    throw std::out_of_range("CurrentMarketItemType");
}

// Serves both buying and putting on an owned item; the latter skips the price check, the payment
// and the report, but runs all the rest.
void PanelMarket::BuyCallBack() {
    if (!SelectedItem) return;
    MarketItem& item = *SelectedItem;
    const MarketItemInfo info = item.marketItemInfo;
    const MarketAudioManager& audio = *MarketAudioManager::Instance();

    // What is owned is never paid for twice.
    const bool owned = marketDataManager->IsMyItem(info.id);
    coinCount = UIManager::GetTotalCoin();
    // Coins equal to the price are enough: a hat at 300 can be bought with 300, leaving 0, while
    // 299 opens the shortage panel.
    if (!owned && coinCount < info.buyPrice) {
        audio.PlaySFX(audio.notEnoughCoin);
        panelCoinShortage->Show();
        return;
    }
    // The item is recorded before the coins are taken, so that a failed record costs nothing.
    if (!SaveFailedNotice::Told(marketDataManager->SaveSelectedId(info.id, CurrentMarketItemType))) return;
    audio.PlaySFX(audio.purchaseItem);
    // Relies on the ownership read before the record was made. Asking again here could find the
    // new item already owned and skip the payment.
    if (!owned) {
        coinCount -= info.buyPrice;
        UIManager::SaveTotalCoin(coinCount);
    }
    // Shows the stored total, so it must come after SaveTotalCoin.
    UpdateResourceBar();
    btnBuy->Self().Hide();

    Preview(info.id);
    item.buyPriceObj->Hide();
    InitAllItem();
    SelectItem(&item);
    InitBtnBuy(info);
    for (const Ref<ParticleSystem>& effect : buyEffects) {
        if (effect) effect->Play();
    }
    if (!owned) ReportPurchase(item.itemType);
}

// Counts purchases across sessions and sends a milestone for each of the first three. The first
// gives count 1 and "product_buy1"; from the fourth on only the analytics event is logged.
void PanelMarket::ReportPurchase(MarketItemType type) const {
    const int count = Preferences::GetCount(kBuyCountKey) + 1;
    const std::string milestone = "product_buy" + std::to_string(count);
    auto& stats = Vorlan::UserStats::GetInstance();
    // The key kept in the vault stops a milestone from being sent twice, even if the stored count
    // were to start over.
    if (count <= kReportedPurchases && !stats.IsKeyPresent(milestone)) {
        stats.SendUnpaidPlayerProgressionStatus(milestone);
        stats.InsertKeyToEventsVault(milestone);
    }
    Preferences::SetInt(kBuyCountKey, count);
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent(std::string(PurchaseEvent(type)));
}

void PanelMarket::Close() {
    MarketAudioManager::PlayTap();
    Scenes::Load(kHubScene);
}
