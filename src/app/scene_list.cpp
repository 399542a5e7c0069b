/*
 * Pairs the name of each scene with the function that builds it.
 */
#include "app/scene_list.h"

#include "engine/prelude.h"
#include "frame/startup/game_loader.h"
#include "minigames/car_attack/scene.h"
#include "minigames/car_evolution/scene.h"
#include "minigames/climber/scene.h"
#include "minigames/parking_jam/scene.h"
#include "minigames/restoration/scene.h"
#include "minigames/tank_brawl/scene.h"
#include "race/scene.h"

namespace App {

// An index is just a position in this list: an entry put before "Market" would move it from 2 to 3
// and shift all that follow. The lambdas put off their Spawn until the scene is built.
std::vector<SceneEntry> SceneList() {
    return {
        {"Loading", Vorlan::BuildLoadingScene},  // 0

        {"JandorScene", BuildRaceScene},  // 1

        {"Market", [] { Spawn("hub/market/scene"); }},  // 2

        {"ItemCollection", [] { Spawn("hub/collection/scene"); }},  // 3

        {"TankBrawl", IdleShooter::BuildScene},  // 4

        {"CarEvMiniGame", CarEvolution::BuildScene},  // 5

        {"CarAttack", CarAttack::BuildScene},  // 6

        {"ScribbleClimb", project::climber::BuildScene},  // 7

        {"Level1", ParkingJam::Scripts::BuildScene},  // 8

        {"Restore_Jandor", DIYCar::BuildScene},  // 9
    };
}

}  // namespace App
