#pragma once

#include "frame/containers.h"

namespace ItemCollection::Scripts {

/// The templates of the collection's vehicles, less any that is missing.
const ::Scripts::ObjectContainerSO& VehicleModels();

/// The vehicles' icons by id, rendered from those templates.
struct VehicleIcons {
    /// Empty for an unknown vehicle.
    TexturePtr GetObject(int id) const;

    bool locked = false;
};

}  // namespace ItemCollection::Scripts
