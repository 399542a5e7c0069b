/*
 * Pairs the race's component classes with text names through RegisterComponent. The calls stand in
 * groups for the level, the track, the racer and the vehicle, and the function keeps no state of
 * its own.
 */
#include "race/components.h"

#include "race/gm.h"
#include "race/level_details.h"
#include "race/racer/camera_controller_jd.h"
#include "race/racer/camera_rig.h"
#include "race/racer/collsions.h"
#include "race/racer/player_animation_controller.h"
#include "race/racer/rider_skin.h"
#include "race/track/attractor.h"
#include "race/track/collectable_key_manager.h"
#include "race/track/player_detector.h"
#include "race/track/track.h"
#include "race/vehicle/go_to_target.h"
#include "race/vehicle/rolling_wheel.h"
#include "race/vehicle/vehicle_identity.h"
#include "race/vehicle/worn_on.h"

// The compiler does not compare a name with its class, so renaming a class leaves the text as it
// was. Whatever uses a name must change together with it.
void RegisterRaceComponents() {
    RegisterComponent<GM>("GM");
    RegisterComponent<Leveldetails>("Leveldetails");

    RegisterComponent<Track>("Track");
    RegisterComponent<Attractor>("Attractor");
    RegisterComponent<Jandor::Scripts::CollectableKeyManager>("CollectableKeyManager");
    RegisterComponent<PlayerDetector>("PlayerDetector");
    // Unlike the others, this name adds an ending to that of its class.
    RegisterComponent<Jandor::Scripts::CollectableKey>("CollectableKey.Tile");

    RegisterComponent<CameraControllerJD>("CameraControllerJD");
    RegisterComponent<CameraRig>("CameraRig");
    RegisterComponent<Collsions>("Collsions");
    RegisterComponent<GoToTarget>("GoToTarget");
    // Player and RacePathFollower have no include of their own above; their declarations arrive
    // through another header.
    RegisterComponent<Player>("Player");
    RegisterComponent<PlayerAnimationController>("PlayerAnimationController");
    RegisterComponent<RacePathFollower>("RacePathFollower");
    RegisterComponent<RiderSkin>("RiderSkin");

    RegisterComponent<RollingWheel>("RollingWheel");
    RegisterComponent<VehicleIdentity>("VehicleIdentity");
    RegisterComponent<WornOn>("WornOn");
}
