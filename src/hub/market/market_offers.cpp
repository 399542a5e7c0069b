/*
 * Runs the offers around a purchase: a button that pays coins for an advert, the panel shown when
 * coins are short, and a pop-up that confirms buying. The balance check and the payment stay in
 * PanelMarket::BuyCallBack, which the pop-up calls.
 */
#include "hub/market/market_offers.h"

#include "ads/ad_viewer.h"
#include "hub/market/market_audio_manager.h"
#include "hub/market/market_icon.h"
#include "hub/market/panel_market.h"
#include "hub/reward/pulse.h"
#include "hub/ui_manager.h"

namespace {

constexpr float kPulseTo = 0.9f;
constexpr float kPulseSeconds = 0.75f;

}  // namespace

void AdReward::Bind(Binder& settings) {
    settings.Value("rewardAmount", rewardAmount);
    settings.Value("adSourceName", adSourceName);
    settings.Link("txtReward", txtReward);
    // Both panels are optional, so the same button also works where there is no market or shortage
    // panel; Rewarded tests each before using it.
    settings.OptionalLink("panelMarket", panelMarket);
    settings.OptionalLink("panelCoinShortage", panelCoinShortage);
    btnAdReward = Self().GetOrAdd<Button>();
}

void AdReward::OnFirstFrame() {
    txtReward->SetText("+" + std::to_string(rewardAmount));
    btnAdReward->onClick.Subscribe(this, [this] {
        Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guard(this, &AdReward::Rewarded), adSourceName);
    });
    Pulse(Self(), kPulseTo, kPulseSeconds);
}

void AdReward::Rewarded(bool granted) {
    if (!granted) return;
    UIManager::AddCoin(rewardAmount);
    // The bar reads the stored total again, so the coins must be added first. The purchase that
    // fell short is not repeated; the player has to press buy again.
    if (panelMarket) panelMarket->UpdateResourceBar();
    if (panelCoinShortage) panelCoinShortage->Hide();
}

void PanelCoinShortage::Bind(Binder& settings) {
    settings.Link("btnCross", btnCross);
    settings.Link("btnCrossSmall", btnCrossSmall);
}

void PanelCoinShortage::OnFirstFrame() {
    for (const Ref<Button>& button : {btnCross, btnCrossSmall}) {
        button->onClick.Subscribe(this, [this] {
            MarketAudioManager::PlayTap();
            // Hidden rather than destroyed, so BuyCallBack can show the same panel again with
            // these subscriptions still in place.
            Self().Hide();
        });
    }
}

void PanelBuyItemPopUp::Bind(Binder& settings) {
    settings.Link("btnBuy", btnBuy);
    settings.Link("btnNotNow", btnNotNow);
    settings.Link("btnCross", btnCross);
    settings.Link("imgIcon", imgIcon);
    settings.Link("txtPrice", txtPrice);
}

void PanelBuyItemPopUp::OnFirstFrame() {
    btnBuy->onClick.Subscribe(this, [this] {
        if (panelMarket) panelMarket->BuyCallBack();
        Self().Destroy();
    });
    for (const Ref<Button>& button : {btnNotNow, btnCross}) {
        button->onClick.Subscribe(this, [this] { Self().Destroy(); });
    }
}

void PanelBuyItemPopUp::Init(PanelMarket& panel) {
    // Only the panel is kept, not the item: a press on buy takes whatever the panel has selected
    // at that moment. With nothing selected, the price and icon stay as they were and BuyCallBack
    // does nothing.
    panelMarket = panel;
    if (!panel.SelectedItem) return;
    const MarketItemInfo& info = panel.SelectedItem->marketItemInfo;
    txtPrice->SetText(info.buyPrice);
    imgIcon->sprite = MarketIcon(info.id);
}
