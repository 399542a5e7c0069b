/*
 * Ties the brawl's component types to their names and spawns the objects that make up its scene.
 * The two functions share no state: one fills the engine's registry, and the other creates
 * top-level templates and leaves all behaviour to the components on them.
 */
#include "minigames/tank_brawl/scene.h"

#include "minigames/tank_brawl/bot_tank.h"
#include "minigames/tank_brawl/camera_controller.h"
#include "minigames/tank_brawl/game_manager.h"
#include "minigames/tank_brawl/missiles.h"
#include "minigames/tank_brawl/player_tank.h"
#include "minigames/tank_brawl/power_ups.h"
#include "minigames/tank_brawl/sound_manager_shooter.h"
#include "minigames/tank_brawl/ui_manager.h"

namespace IdleShooter {

// The name is a string apart from the C++ type, so renaming a class does not change what it is
// registered as.
void RegisterComponents() {
    RegisterComponent<BotBullet>("IdleShooter.BotBullet");
    RegisterComponent<BotControllerIdleShooter>("IdleShooter.BotControllerIdleShooter");
    RegisterComponent<CameraControllerIdle>("IdleShooter.CameraControllerIdle");
    RegisterComponent<GameManagerIdle>("IdleShooter.GameManagerIdle");
    RegisterComponent<PlayerBullet>("IdleShooter.PlayerBullet");
    RegisterComponent<playerControllerIdleShooter>("IdleShooter.playerControllerIdleShooter");
    RegisterComponent<PowerUpManager>("IdleShooter.PowerUpManager");
    RegisterComponent<PowerUpSpawner>("IdleShooter.PowerUpSpawner");
    RegisterComponent<SoundManagerShooter>("IdleShooter.SoundManagerShooter");
    RegisterComponent<TankBumper>("IdleShooter.TankBumper");
    RegisterComponent<tankController>("IdleShooter.tankController");
    RegisterComponent<UIManagerIdle>("IdleShooter.UIManagerIdle");
}

void BuildScene() {
    // Each part is a template path under tank_brawl, so "hud" spawns "tank_brawl/hud". They are
    // created in the order listed.
    for (const std::string part : {"sounds", "arenas", "match", "player", "enemies", "hud"}) {
        Spawn("tank_brawl/" + part);
    }
}

}  // namespace IdleShooter
