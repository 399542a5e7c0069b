/*
 * Prepares the car park in two separate steps: one registers the component classes by name, the
 * other sets the collision rules and spawns the parts of the scene. The rules come before the
 * spawning, so that no car is ever in the scene without them.
 */
#include "minigames/parking_jam/scene.h"

#include "engine/physics/physics.h"
#include "minigames/parking_jam/audio_manager.h"
#include "minigames/parking_jam/camera_fit.h"
#include "minigames/parking_jam/car_way_point_mover.h"
#include "minigames/parking_jam/collision_detection.h"
#include "minigames/parking_jam/emoji_manager.h"
#include "minigames/parking_jam/game_manager.h"
#include "minigames/parking_jam/gate_open_manager.h"
#include "minigames/parking_jam/level_complete_panel.h"
#include "minigames/parking_jam/level_manager.h"
#include "minigames/parking_jam/player.h"
#include "minigames/parking_jam/pole_mover.h"
#include "minigames/parking_jam/ui_manager.h"
#include "minigames/parking_jam/way_points.h"

namespace ParkingJam::Scripts {

// The name is a string of its own: renaming a class leaves it as it was, while a changed string is
// a different name to whatever looks it up.
void RegisterComponents() {
    RegisterComponent<AudioManager>("Parking.AudioManager");
    RegisterComponent<CameraFit>("Parking.CameraFit");
    RegisterComponent<CarWayPointMover>("Parking.CarWayPointMover");
    RegisterComponent<CollisionDetection>("Parking.CollisionDetection");
    RegisterComponent<EmojiManager>("Parking.EmojiManager");
    RegisterComponent<GameManager>("Parking.GameManager");
    RegisterComponent<GateOpenManager>("Parking.GateOpenManager");
    RegisterComponent<Level>("Parking.Level");
    RegisterComponent<LevelCompletePanel>("Parking.LevelCompletePanel");
    RegisterComponent<LevelManager>("Parking.LevelManager");
    RegisterComponent<Player>("Parking.Player");
    RegisterComponent<PoleMover>("Parking.PoleMover");
    RegisterComponent<UiManager>("Parking.UiManager");
    RegisterComponent<WayPoints>("Parking.WayPoints");
}

void BuildScene() {
    // A car on the road has left the park: it meets neither the cars still parked nor the others leaving.
    Physics::IgnoreLayerCollision(GameManager::kRoadLayer, GameManager::kCarLayer);
    // A layer paired with itself needs its own call, since the one above covers only road against
    // car.
    Physics::IgnoreLayerCollision(GameManager::kRoadLayer, GameManager::kRoadLayer);
    // `part` is a std::string because two plain literals could not be joined with +.
    for (const std::string part : {"surroundings", "car_park", "ui/screen", "game"}) Spawn("parking/" + part);
}

}  // namespace ParkingJam::Scripts
