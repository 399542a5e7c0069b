#pragma once

#include "frame/singletons.h"

namespace ItemCollection::Scripts {

namespace TransformHelper {
void ResetTransform(Object& object);
}

/// The turning stand.
class ItemCollectionModel : public Singleton::Singleton<ItemCollectionModel> {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Drops a vehicle onto the stand in place of the last one. One that is not collected is black and unlit.
    void ShowModel(const std::optional<std::string>& model, bool collected);

    Ref<Object> currentGameObjet;

private:
    Ref<Object> modelHolderRoot;
    Ref<Object> vehicleHolder;
    Ref<Object> holder;
};

}  // namespace ItemCollection::Scripts
