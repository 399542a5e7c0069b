/*
 * Registers the component types of the program's parts under one call, then sets two hooks through
 * which frame code reaches race code. The hooks let the loader and the tag manager ask about
 * levels without including race headers themselves.
 */
#include "app/wiring.h"

#include "ads/components.h"
#include "frame/components.h"
#include "frame/settings/settings.h"
#include "frame/startup/game_loader.h"
#include "frame/tag_manager.h"
#include "hub/components.h"
#include "minigames/car_attack/scene.h"
#include "minigames/car_evolution/scene.h"
#include "minigames/climber/scene.h"
#include "minigames/common/components.h"
#include "minigames/parking_jam/scene.h"
#include "minigames/restoration/scene.h"
#include "minigames/tank_brawl/scene.h"
#include "race/components.h"
#include "race/level_manager.h"
#include "race/level_prefab_manager.h"
#include "telemetry/components.h"
#include "voxel/components.h"

namespace App {

void Wire() {
    RegisterFrameComponents();
    RegisterTelemetryComponents();
    RegisterAdsComponents();
    RegisterComponent<Settings>("Settings");
    Settings::RestoreSound();
    Shardwork::RegisterVoxelComponents();
    CarAttack::RegisterComponents();
    CarEvolution::RegisterComponents();
    RegisterRaceComponents();
    RegisterHubComponents();
    RegisterMiniGameComponents();
    project::climber::RegisterComponents();
    ParkingJam::Scripts::RegisterComponents();
    DIYCar::RegisterComponents();
    IdleShooter::RegisterComponents();

    Vorlan::GameLoader::chooseScene = LevelManager::ChooseScene;
    // The instance is looked up at each call rather than captured here, so wiring does not need a
    // level prefab manager to exist yet and the answer is that of the moment.
    TagManager::currentLevelName = [] {
        return Jandor::Scripts::LevelPrefabManager::Instance().GetCurrentLevelPrefab();
    };
}

}  // namespace App
