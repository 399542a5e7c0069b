/*
 * Fills one cell of the market's list and answers its taps. The panel spawns a cell and calls Init
 * at once, which stores the panel and the entry that OnFirstFrame and Clicked rely on later. The
 * cell keeps no selection of its own: it asks the panel to mark it, preview it and set the
 * buttons, and has the data manager save the choice.
 */
#include "hub/market/market_item.h"

#include <fmt/core.h>

#include "hub/market/market_audio_manager.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/market_icon.h"
#include "hub/market/panel_market.h"

void MarketItem::Bind(Binder& settings) {
    settings.Link("btnItem", btnItem);
    settings.Link("txtId", txtId);
    settings.Link("txtItemInUse", txtItemInUse);
    settings.Link("txtUse", txtUse);
    settings.Link("txtBuyPrice", txtBuyPrice);
    settings.Link("imgSelectedItem", imgSelectedItem);
    settings.Link("imgItemClicked", imgItemClicked);
    settings.Link("buyPriceObj", buyPriceObj);
    settings.Link("imgSkinIcon", imgSkinIcon);
}

void MarketItem::Init(PanelMarket& panel, const MarketItemInfo& info) {
    panelMarket = panel;
    marketItemInfo = info;
    Self().name = fmt::format("item{}", info.id);
    imgSkinIcon->sprite = MarketIcon(info.id);
    txtId->SetText(info.id);
    if (MarketDataManager::Instance().IsMyItem(info.id)) buyPriceObj->Hide();
    txtBuyPrice->SetText(info.buyPrice);
}

void MarketItem::OnFirstFrame() {
    btnItem->onClick.Subscribe(this, &MarketItem::Clicked);
    PanelMarket& panel = *panelMarket;
    // Only the cell in use goes on. FillCells hid both the buy and the play button, and InitBtnBuy
    // below brings one back; without a selected cell both stay hidden until a tap.
    if (panel.SelectedItem.Get() != this) return;
    panel.SelectItem(this);
    MarketDataManager::Instance().SaveSelectedId(marketItemInfo.id, panel.CurrentMarketItemType);
    panel.InitBtnBuy(marketItemInfo);
    panel.Preview(marketItemInfo.id);
}

void MarketItem::Clicked() {
    PanelMarket& panel = *panelMarket;
    MarketAudioManager::PlayTap();
    panel.Preview(marketItemInfo.id);
    // This also sets the panel's SelectedItem, so a purchase that follows buys this cell's item.
    panel.SelectItemTemporary(this);
    // An item that is not owned stays on the character to look at, and is offered.
    MarketDataManager& market = MarketDataManager::Instance();
    if (!market.IsMyItem(marketItemInfo.id)) return panel.InitBtnBuy(marketItemInfo);

    panel.SelectItem(this);
    market.SaveSelectedId(marketItemInfo.id, panel.CurrentMarketItemType);
    panel.InitBtnBuy(marketItemInfo);
    panel.InitAllItem();
    panel.Preview(marketItemInfo.id);
}
