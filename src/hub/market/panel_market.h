#pragma once

#include "engine/effects/particle_system.h"
#include "hub/market/market_item.h"

class MarketDataManager;

/// The market's screen: a tab for each kind, the list of its items, and the coins that buy them.
class PanelMarket : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Buys the chosen item. Too few coins offer the advert instead; an item already owned, or one that cannot be
    /// recorded, costs nothing.
    void BuyCallBack();
    void UpdateResourceBar();

    /// Marks the cell as the item in use. None marks nothing.
    void SelectItem(MarketItem* cell);
    /// Marks the cell as the one last tapped.
    void SelectItemTemporary(MarketItem* cell);
    /// Labels each owned item as in use or to use.
    void InitAllItem();
    /// Offers to buy an item not owned, or else to go and race.
    void InitBtnBuy(const MarketItemInfo& info);
    /// The open tab's item in use.
    int GetSelectedId() const;
    MarketItem* GetSelectedItem() const;
    /// Puts the item on the preview character.
    void Preview(int id) const;

    Ref<MarketItem> SelectedItem;
    MarketItemType CurrentMarketItemType = MarketItemType::Hat;
    int coinCount = 0;

private:
    void OpenTab(MarketItemType type);
    void FillCells();
    void Close();
    void ReportPurchase(MarketItemType type) const;

    Ref<Button> btnSkin, btnDanceMove, btnHat, btnCross, btnBuy, btnPlay;
    Ref<Object> content, panelCoinShortage, listArea;
    Ref<Text> txtBuyPrice, txtCoinCount, txtNotEnoughCoinWarning;
    TexturePtr spriteSelectBtn, spriteDeselectBtn;
    std::vector<Ref<ParticleSystem>> buyEffects;
    std::string cell;

    std::vector<Ref<MarketItem>> allMarketItem;
    MarketDataManager* marketDataManager = nullptr;
};
