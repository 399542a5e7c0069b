#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class PanelMarket;

/// Coins for a rewarded advert, offered where the balance falls short.
class AdReward : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    int rewardAmount = 150;  ///< Coins.
    std::string adSourceName = "AdReward";

private:
    void Rewarded(bool granted);

    Ref<Text> txtReward;
    Ref<PanelMarket> panelMarket;
    Ref<Object> panelCoinShortage;
    Ref<Button> btnAdReward;
};

/// Tells the player that the coins are too few, beside the advert that earns more.
class PanelCoinShortage : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    Ref<Button> btnCross, btnCrossSmall;
};

/// Asks once more before a purchase.
class PanelBuyItemPopUp : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    /// Shows the price and the icon of the panel's chosen item.
    void Init(PanelMarket& panel);

private:
    Ref<Button> btnBuy, btnNotNow, btnCross;
    Ref<Image> imgIcon;
    Ref<Text> txtPrice;
    Ref<PanelMarket> panelMarket;
};
