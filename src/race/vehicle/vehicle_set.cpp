/*
 * Spawns the vehicle of each stage under one holder, hides its parts and stores references to them
 * in the VehicleSet. A table ties each stage's key in the data to the members it fills, so one
 * loop serves all stages.
 */
#include "race/vehicle/vehicle_set.h"

#include <fmt/core.h>

namespace {

// Pointers to members say where a stage's parts go and, unless `whole` is null, where the vehicle
// itself goes.
struct Stage {
    const char* key;
    std::size_t partCount;
    VehicleSet::Parts VehicleSet::*parts;
    Ref<Object> VehicleSet::*whole;
};

constexpr Stage kStages[] = {
    {"SkatingParts", 2, &VehicleSet::SkatingParts, nullptr},
    {"CycleParts", 4, &VehicleSet::CycleParts, &VehicleSet::Cycle},
    {"BikePartss", 5, &VehicleSet::BikePartss, &VehicleSet::Bike},
    {"CarParts", 5, &VehicleSet::CarParts, &VehicleSet::car},
    {"SuperCarParts", 5, &VehicleSet::SuperCarParts, &VehicleSet::Car2},
    {"Car2Parts", 2, &VehicleSet::Car2Parts, nullptr},
};

}  // namespace

void VehicleSet::Fill(int number, Object& holder) {
    const Data sets = LoadData("race/vehicle_sets");
    const Data chosen = sets["sets"][std::to_string(number)];
    for (const Stage& stage : kStages) {
        // The fallback works stage by stage, so a set may name a single key and take the others
        // from set 0.
        const Data variant = chosen.Has(stage.key) ? chosen[stage.key] : sets["sets"]["0"][stage.key];
        const Data description = sets["variants"][variant.As<std::string>()];
        if (!description) variant.Fail("there is no such variant");

        Spawn(description, &holder, [&](Object& vehicle) {
            const std::vector<Object*>& parts = vehicle.Child(0).Children();
            // The parts are the children of the vehicle's first child. A template with the wrong
            // number fails here, before any are stored.
            if (parts.size() != stage.partCount) description.Fail(fmt::format("needs {} parts", stage.partCount));
            for (Object* part : parts) part->Hide();
            (this->*stage.parts).assign(parts.begin(), parts.end());
            if (stage.whole) this->*stage.whole = vehicle;
        });
    }
}
