/*
 * Registers the minigame's component types under text names and spawns the pieces that make up its
 * scene. The two functions share no state here: one fills the registry, the other walks a fixed
 * list of names.
 */
#include "minigames/car_attack/scene.h"

#include "minigames/car_attack/ai_car.h"
#include "minigames/car_attack/building.h"
#include "minigames/car_attack/car_parts.h"
#include "minigames/car_attack/coins.h"
#include "minigames/car_attack/driving_feedback.h"
#include "minigames/car_attack/effects.h"
#include "minigames/car_attack/leaderboards.h"
#include "minigames/car_attack/random_movement.h"
#include "minigames/car_attack/results.h"
#include "minigames/car_attack/sound_manager_car_attack.h"
#include "minigames/car_attack/tile_manager.h"

namespace CarAttack {

void RegisterComponents() {
    // The text is what a component is known by, and it need not match its class: Building is
    // registered as "Attack.Building". Renaming a class therefore leaves its registered name
    // alone, while editing the text changes it.
    RegisterComponent<AiCar>("AiCar");
    RegisterComponent<AiLeaderBoard>("AiLeaderBoard");
    RegisterComponent<Building>("Attack.Building");
    RegisterComponent<CarAttackManager>("CarAttackManager");
    RegisterComponent<CarParts>("CarParts");
    RegisterComponent<Circuit>("Attack.Circuit");
    RegisterComponent<CoinMovement>("CoinMovement");
    RegisterComponent<CoinRotation>("CoinRotation");
    RegisterComponent<DrivingFeedback>("Attack.DrivingFeedback");
    RegisterComponent<Game::Controllers::JoystickController>("JoystickController");
    RegisterComponent<Leaderboard>("Leaderboard");
    RegisterComponent<LevelCompleteCamAttack>("LevelCompleteCamAttack");
    RegisterComponent<LevelCompletePanelCarAttack>("LevelCompletePanelCarAttack");
    RegisterComponent<LevelFailCarAttack>("LevelFailCarAttack");
    RegisterComponent<LevelStartCarBattle>("LevelStartCarBattle");
    RegisterComponent<PopUp>("Attack.PopUp");
    RegisterComponent<RandomMovement>("RandomMovement");
    RegisterComponent<SlowMoManager>("SlowMoManager");
    RegisterComponent<SoundManagerCarAttack>("SoundManagerCarAttack");
    RegisterComponent<ThreatMarker>("Attack.ThreatMarker");
    RegisterComponent<TileManager>("TileManager");
    RegisterComponent<TimerCarAttack>("TimerCarAttack");
    RegisterComponent<ZoomInEffect>("ZoomInEffect");
}

void BuildScene() {
    // The pieces are spawned in the order listed, so one can count only on those before it. Each
    // literal is made into a std::string because two plain literals cannot be joined with +;
    // "town" becomes "car_attack/town".
    for (const std::string part : {"hit_sounds", "rubble_sounds", "town", "player", "rivals", "match", "hud"}) {
        Spawn("car_attack/" + part);
    }
}

}  // namespace CarAttack
