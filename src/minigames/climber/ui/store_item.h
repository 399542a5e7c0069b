#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace project::climber {

class PanelStore;

/// Both kinds are unlocked by an advert.
enum class ProductBuyType { Ad, Coin };

/// One body in the store.
struct StoreItemSO {
    int productId = 0;
    std::string product;  ///< The body's template.
    std::string productName;
    int buyPrice = 0;
    TexturePtr productIcon;  ///< The body's picture, on wheels.
    ProductBuyType buyType = ProductBuyType::Ad;
};

void Read(const Data& data, StoreItemSO& item);

/// A cell of the store.
class StoreItem : public Component {
public:
    void Bind(Binder& settings) override;
    void Init(const StoreItemSO& data, PanelStore& store);
    /// Shows whether the body is in use, owned or locked, and mounts the one in use.
    void CheckItem();
    void Mount() const;

private:
    void ItemButtonCallBack();
    void BuyCallBack();
    void Unlock();
    void BecomeSelected();

    Ref<Image> productIcon;
    Ref<Button> itemButton;
    Ref<Button> buyButton;
    Ref<Object> myProductBg;
    Ref<Object> notMyProductBg;
    Ref<Object> selectedProductBg;

    StoreItemSO item;
    Ref<PanelStore> panel;
};

}  // namespace project::climber
