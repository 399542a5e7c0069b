#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace ItemCollection::Scripts {

class PanelItemCollection;

/// One entry of the list. Its icons are asked for by id when shown, since each has to be rendered.
struct ItemCollectionContext {
    int id = 0;
    std::optional<std::string> model;
};

/// One vehicle's cell in the list.
class CollectionItem : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;

    void Init(ItemCollectionContext context, PanelItemCollection& panel);
    /// Shows whether the vehicle is collected, and if not, how many adverts have been watched for it.
    void Refresh();
    void SetSelected(bool selected) { imgItemClicked->SetActive(selected); }

    const ItemCollectionContext& Context() const { return itemCollectionContext; }

private:
    Ref<Button> btnItem;
    Ref<Image> imgCell;
    Ref<Image> imgIcon;
    Ref<Object> imgItemClicked;
    Ref<Object> unlockObjByAd;
    Ref<Text> txtAdCount;
    TexturePtr cellLocked;
    TexturePtr cellUnLocked;

    ItemCollectionContext itemCollectionContext;
    Ref<PanelItemCollection> panelItemCollection;
};

}  // namespace ItemCollection::Scripts
