/*
 * Registers the minigame's component classes with the engine under text names and builds its scene
 * from five stored parts. RegisterComponents ties each class to a name that starts with "CarEv.",
 * and BuildScene spawns the parts in a fixed order. BuildScene registers nothing itself, so the
 * classes its parts need must be registered before it runs.
 */
#include "minigames/car_evolution/scene.h"

#include "minigames/car_evolution/cameras.h"
#include "minigames/car_evolution/car_visuals.h"
#include "minigames/car_evolution/drag_race.h"
#include "minigames/car_evolution/game_manager.h"
#include "minigames/car_evolution/interface.h"
#include "minigames/car_evolution/path_following.h"
#include "minigames/car_evolution/path_placement.h"
#include "minigames/car_evolution/track.h"

namespace CarEvolution {

void RegisterComponents() {
    using namespace Game;
    // The name is plain text that the compiler does not check against the class, so renaming a
    // class leaves its registered name as it was. Namespaces are left out of the text:
    // Managers::GameManager becomes just "CarEv.GameManager".
    RegisterComponent<Managers::GameManager>("CarEv.GameManager");
    RegisterComponent<Managers::LevelManager>("CarEv.LevelManager");
    RegisterComponent<Managers::LevelPrefabLoader>("CarEv.LevelPrefabLoader");
    RegisterComponent<Managers::UIManager>("CarEv.UIManager");
    RegisterComponent<Managers::VirtualCameraManager>("CarEv.VirtualCameraManager");
    RegisterComponent<Persistent::Initializer>("CarEv.Initializer");
    RegisterComponent<LevelDetails>("CarEv.LevelDetails");

    RegisterComponent<Controllers::PathFollower>("CarEv.PathFollower");
    RegisterComponent<Controllers::RunnerController>("CarEv.RunnerController");
    RegisterComponent<NPCPathFollower>("CarEv.NPCPathFollower");
    // This name differs from its class, so a search for PathPlacement in data that uses registered
    // names would miss it.
    RegisterComponent<PathPlacement>("CarEv.OnPath");

    RegisterComponent<CarManager>("CarEv.CarManager");
    // The two kinds of parts gate are registered one by one, since their shared PartsGate is a
    // template and not a class that could be created by itself.
    RegisterComponent<GoodGates>("CarEv.GoodGates");
    RegisterComponent<BadGates>("CarEv.BadGates");
    RegisterComponent<Gates::PaintGate>("CarEv.PaintGate");
    RegisterComponent<ColorChanger>("CarEv.ColorChanger");
    RegisterComponent<CarState>("CarEv.CarState");
    RegisterComponent<SpeedDecreaser>("CarEv.SpeedDecreaser");
    RegisterComponent<Game::Cash>("CarEv.Cash");
    RegisterComponent<Game::CashVfx>("CarEv.CashVfx");
    RegisterComponent<Game::CashVfxPool>("CarEv.CashVfxPool");
    RegisterComponent<CurrencySlot>("CarEv.CurrencySlot");
    RegisterComponent<Game::NOS>("CarEv.NOS");
    RegisterComponent<RigidbodyAdder>("CarEv.RigidbodyAdder");
    RegisterComponent<FailDetector>("CarEv.FailDetector");
    RegisterComponent<FinishLine1stPlaceDetector>("CarEv.FinishLine1stPlaceDetector");
    RegisterComponent<Player::PlayerInventory>("CarEv.PlayerInventory");
    RegisterComponent<Player::PlayerHammer>("CarEv.PlayerHammer");

    RegisterComponent<DragRaceTrigger>("CarEv.DragRaceTrigger");
    RegisterComponent<SignalLight>("CarEv.SignalLight");
    RegisterComponent<CarSpeed>("CarEv.CarSpeed");
    RegisterComponent<DragLineTrigger>("CarEv.DragLineTrigger");
    RegisterComponent<Garage>("CarEv.Garage");
    RegisterComponent<GarageLineTrigger>("CarEv.GarageLineTrigger");
    RegisterComponent<DriftTrigger>("CarEv.DriftTrigger");
    RegisterComponent<CarDrifting>("CarEv.CarDrifting");
    RegisterComponent<WrapSpeed>("CarEv.WrapSpeed");
    RegisterComponent<UI::RaceUIPanel>("CarEv.RaceUIPanel");
    RegisterComponent<UI::CountdownText>("CarEv.CountdownText");
    RegisterComponent<UI::Speedometer>("CarEv.Speedometer");

    RegisterComponent<WheelManager>("CarEv.WheelManager");
    RegisterComponent<WheelManagerHnalder>("CarEv.WheelManagerHnalder");
    RegisterComponent<Suspension>("CarEv.Suspension");
    RegisterComponent<SuspensionGlobal>("CarEv.SuspensionGlobal");
    RegisterComponent<CarParticleEffect>("CarEv.CarParticleEffect");
    RegisterComponent<BoostEffect>("CarEv.BoostEffect");
    RegisterComponent<SnowGround>("CarEv.SnowGround");

    RegisterComponent<Camera::PlayerCamController>("CarEv.PlayerCamController");
    RegisterComponent<Camera::DragCamController>("CarEv.DragCamController");
    RegisterComponent<Camera::CMTransitionController>("CarEv.CMTransitionController");

    RegisterComponent<UI::LevelStartPanel>("CarEv.LevelStartPanel");
    RegisterComponent<UI::LevelFailPanel>("CarEv.LevelFailPanel");
    RegisterComponent<UI::LevelCompletePanel>("CarEv.LevelCompletePanel");
    // Two completion panels are registered side by side, from different namespaces and under
    // separate names.
    RegisterComponent<LevelCompletePanelNew>("CarEv.LevelCompletePanelNew");
    RegisterComponent<UI::HurtScreen>("CarEv.HurtScreen");
    RegisterComponent<UI::HintHand>("CarEv.HintHand");
    RegisterComponent<UI::HintText>("CarEv.HintText");
    RegisterComponent<PopupEffect>("CarEv.PopupEffect");
    RegisterComponent<MusicManager>("CarEv.MusicManager");
    RegisterComponent<TutrialCarEV>("CarEv.TutrialCarEV");
}

void BuildScene() {
    // The loop variable is a std::string on purpose: two plain literals cannot be joined with +,
    // while here "world" becomes "car_evolution/world". The managers are spawned first and the hud
    // last.
    for (const std::string part : {"managers", "world", "car", "cameras", "hud"}) Spawn("car_evolution/" + part);
}

}  // namespace CarEvolution
