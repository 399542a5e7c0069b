#pragma once

#include "minigames/climber/ui/store_item.h"

namespace project::climber {

/// The store of vehicle bodies that the scene opens with.
class PanelStore : public Component {
public:
    static constexpr int DefaultProductId = 2317;
    static inline Event<> onBuyProduct;

    /// The body in use.
    static int SelectedId();
    static void SetSelectedId(int productId);
    /// Makes a body owned and the one in use.
    static void AddToMyProduct(int productId);
    static bool IsMyProduct(int productId);

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    Ref<StoreItem> SelectedStoreItem;
    std::vector<Ref<StoreItem>> storeItemList;

private:
    void CrossCallBack();

    std::vector<StoreItemSO> storeItemSO_List;
    Ref<Object> contentTr;
    std::string storeItem;  ///< The cell's template.
    Ref<Button> crossButton;
    Ref<Button> homeButton;
    Ref<Text> resCountText;
};

}  // namespace project::climber
