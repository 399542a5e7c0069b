#pragma once

#include "engine/prelude.h"

/// The vehicles that one racer grows through: each whole, and its parts in the order in which they come.
struct VehicleSet {
    using Parts = std::vector<Ref<Object>>;

    /// Creates set `number` of assets/race/vehicle_sets.json under `holder`, with every part hidden. What a set does
    /// not name, and a number that names no set, comes from set 0.
    void Fill(int number, Object& holder);

    Parts SkatingParts, CycleParts, BikePartss, CarParts, SuperCarParts, Car2Parts;
    Ref<Object> Cycle, Bike;
    Ref<Object> car;   ///< Holds `CarParts`.
    Ref<Object> Car2;  ///< Holds `SuperCarParts`, and gives way to the top car.
};
