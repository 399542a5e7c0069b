/*
 * Registers the mini-game's components under text names and builds its scene from two templates.
 * Collisions within the vehicle layer are switched off before anything is spawned, so the setting
 * already holds when the first vehicle appears.
 */
#include "minigames/climber/scene.h"

#include "minigames/climber/drawing/draw_pad.h"
#include "minigames/climber/drawing/player_mesh_generator.h"
#include "minigames/climber/game_manager.h"
#include "minigames/climber/race/ai_player_controller.h"
#include "minigames/climber/race/cameras.h"
#include "minigames/climber/race/level_manager.h"
#include "minigames/climber/race/player_controller.h"
#include "minigames/climber/race/wheel.h"
#include "minigames/climber/sound_manager.h"
#include "minigames/climber/ui/level_complete_panel.h"
#include "minigames/climber/ui/panel_store.h"
#include "minigames/climber/ui/ui_controller.h"

namespace project::climber {
namespace {

// Vehicle parts have to be on this layer for the exemption in BuildScene to reach them. Wheel also
// leaves its own layer out of its clearance rays, so wheels on this layer do not take another
// vehicle for the track.
constexpr int kVehicleLayer = 8;

}  // namespace

void RegisterComponents() {
    RegisterComponent<AiPlayerController>("Climber.AiPlayerController");
    RegisterComponent<CameraFollow>("Climber.CameraFollow");
    RegisterComponent<CameraGlide>("Climber.CameraGlide");
    RegisterComponent<DrawPad>("Climber.DrawPad");
    RegisterComponent<FinishLine>("Climber.FinishLine");
    RegisterComponent<GameManager>("Climber.GameManager");
    RegisterComponent<LevelManager>("Climber.LevelManager");
    RegisterComponent<PanelStore>("Climber.PanelStore");
    RegisterComponent<PlayerController>("Climber.PlayerController");
    RegisterComponent<PlayerMeshGenerator>("Climber.PlayerMeshGenerator");
    RegisterComponent<SoundManager>("Climber.SoundManager");
    RegisterComponent<StoreItem>("Climber.StoreItem");
    RegisterComponent<Track>("Climber.Track");
    RegisterComponent<TutorialAnim>("Climber.TutorialAnim");
    // The registered name is separate text and leaves out the nested UI namespace. Renaming a
    // class does not change it.
    RegisterComponent<UI::LevelCompletePanel>("Climber.LevelCompletePanel");
    RegisterComponent<UIController>("Climber.UIController");
    RegisterComponent<Vehicle>("Climber.Vehicle");
    RegisterComponent<Wheel>("Climber.Wheel");
}

void BuildScene() {
    // Large wheels reach through one another.
    Physics::IgnoreLayerCollision(kVehicleLayer, kVehicleLayer);
    Spawn("climber/scene");
    // PlayerController reads UIController::Instance on its first frame, so a UIController must
    // have been created by then.
    Spawn("climber/ui/screen");
}

}  // namespace project::climber
