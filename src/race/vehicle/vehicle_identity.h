#pragma once

#include "engine/prelude.h"

/// Marks a vehicle with its id in the collection.
class VehicleIdentity : public Component {
public:
    int Id = 0;

    void Bind(Binder& settings) override { settings.Required("Id", Id); }
};
