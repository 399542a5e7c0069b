/*
 * Loads the list of vehicle models once, on first use, and renders each icon from it by id, dark
 * or plain as the locked flag asks.
 */
#include "hub/collection/vehicle_catalogue.h"

#include "engine/core/application.h"
#include "hub/model_icon.h"

namespace ItemCollection::Scripts {

const ::Scripts::ObjectContainerSO& VehicleModels() {
    static const auto models = [] {
        auto listed = LoadData("hub/collection/vehicles")["models"].As<::Scripts::ObjectContainerSO>();
        // Names without a template file are dropped here, so later lookups do not offer a model
        // that cannot be spawned.
        std::erase_if(listed.allGameObject, [](const std::string& name) { return !AssetExists(name + ".json"); });
        return listed;
    }();
    return models;
}

TexturePtr VehicleIcons::GetObject(int id) const {
    constexpr float kYaw = 232;  // Far enough round that a cycle shows both wheels.
    const std::optional<std::string> model = VehicleModels().GetObject(id);
    return model ? ModelIcon({.model = *model, .locked = locked, .yaw = kYaw}) : nullptr;
}

}  // namespace ItemCollection::Scripts
