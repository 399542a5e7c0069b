#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "hub/market/market_item_data.h"

class PanelMarket;

/// One item's cell in the market's list.
class MarketItem : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    /// Shows the entry's icon, id and price; an owned item shows no price.
    void Init(PanelMarket& panel, const MarketItemInfo& info);

    MarketItemInfo marketItemInfo;
    MarketItemType itemType = MarketItemType::Skin;

    Ref<Text> txtId, txtItemInUse, txtUse, txtBuyPrice;
    Ref<Object> imgSelectedItem, imgItemClicked, buyPriceObj;
    Ref<Image> imgSkinIcon;

private:
    void Clicked();

    Ref<Button> btnItem;
    Ref<PanelMarket> panelMarket;
};
