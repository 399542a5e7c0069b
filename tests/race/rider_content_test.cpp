/*
 * Spawns rider, swimmer and vehicle prefabs by name and checks that they hold the animator states,
 * skins, hats, part counts and ids listed in the tests. The fixture fills `driver` itself instead
 * of calling `Start`, so no game scene is entered. A scene that builds nothing takes the place of
 * the scene list, and the spawned objects are what the tests look at.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "race/racer/rider_skin.h"
#include "race/vehicle/vehicle_identity.h"
#include "support/game/game_test.h"

namespace {

class RiderContent : public GameTest {
protected:
    void SetUp() override {
        driver.emplace(App::Options{.dataFolder = dataFolder.Path()});
        // The list has to be set before the frame below, so that this frame already runs with the
        // empty scene.
        Scenes::SetList({{"Empty", [] {}}});
        driver->Frame();
    }
};

TEST_F(RiderContent, HasEveryStateSkinAndHat) {
    Object& rider = Spawn("rider/rider");
    const Animator& animator = *rider.Get<Animator>();
    for (const char* state : {"idle", "run", "slide", "fall", "wlk", "skating", "bike_ride", "Jetpack", "Jetpack-Wing",
                              "Jetpack-Bike", "Boat", "Hydrofoil-Surfboard", "Surfboard", "Jet", "Cycle", "Flyboard02"})
        EXPECT_TRUE(animator.HasState(state)) << state;
    for (int id = 3001; id <= 3008; ++id) EXPECT_TRUE(animator.HasState(fmt::format("dance_{}", id))) << id;

    // The skin component sits somewhere below child 2 of the rider, so a change in the order of
    // the prefab's children breaks this lookup.
    RiderSkin& skin = *rider.Child(2).GetInChildren<RiderSkin>();
    for (int id = 1001; id <= 1008; ++id) EXPECT_NO_THROW(skin.Wear(id)) << id;
    for (int id = 2001; id <= 2021; ++id) EXPECT_NO_THROW(skin.Wear(id)) << id;
    for (int id = 4001; id <= 4012; ++id) EXPECT_NO_THROW(Spawn(fmt::format("rider/hats/hat_{}", id))) << id;
    for (const char* flyer : {"rider/flyer_0", "rider/flyer_1"}) EXPECT_NO_THROW(Spawn(flyer));
}

// `Run` is cleared after the jump to "Surfboard", so a transition that listens to it has half a
// second to pull the animator away. The ring must follow the state: full height while running,
// shrunk to almost nothing on the vehicle.
TEST_F(RiderContent, SwimmerLeavesItsRingForAVehicleAndStaysOnIt) {
    Object& swimmer = Spawn("rider/swimmer");
    Animator& animator = *swimmer.Get<Animator>();
    const Object& ring = *swimmer.Find("swimRing");
    animator.SetBool("Run", true);
    driver->Wait(0.5f);
    EXPECT_EQ(animator.State(), "run");
    EXPECT_NEAR(ring.WorldScale().y, 1, 0.01f);

    animator.Play("Surfboard");
    animator.SetBool("Run", false);
    driver->Wait(0.5f);
    EXPECT_EQ(animator.State(), "Surfboard");
    EXPECT_LT(ring.WorldScale().y, 0.01f);
}

TEST_F(RiderContent, VehiclesHaveTheirPartsAndIds) {
    struct Stage {
        std::string name;
        int parts;
        std::vector<std::string> models;  ///< One named by four digits carries them as its id.
    };
    const Stage stages[] = {
        {"skates", 2, {"0", "1", "2", "3", "4", "5", "6"}},
        {"cycle", 4, {"1001", "1002", "1003", "1004", "1005", "air", "hydrofoil", "boat"}},
        {"bike", 5, {"2001", "2002", "2003", "2004", "air", "air_2", "water_cycle", "jet_ski"}},
        {"car", 5, {"flyboard", "speedboat"}},
    };
    for (const Stage& stage : stages) {
        for (const std::string& model : stage.models) {
            Object& vehicle = Spawn(fmt::format("vehicles/{}_{}", stage.name, model));
            SCOPED_TRACE(vehicle.name);
            // The parts hang below the vehicle's first child, not below its root.
            EXPECT_EQ(vehicle.Child(0).ChildCount(), stage.parts);
            const auto* identity = vehicle.Get<VehicleIdentity>();
            // A model without an id must have no VehicleIdentity at all. "1001" expects "1001",
            // while "0" and "hydrofoil" expect an empty text. "boat" is four characters long too,
            // which is why the first one must also be a digit.
            EXPECT_EQ(identity ? std::to_string(identity->Id) : "",
                      model.size() == 4 && std::isdigit(model[0]) ? model : "");
        }
    }
}

}  // namespace
