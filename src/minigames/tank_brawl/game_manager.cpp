/*
 * Runs one match from the choice of arena to the result panel. OnCreate shows one arena,
 * OnFirstFrame counts the bots, and Play sets `started`, which lets Running become true. Each
 * dying bot calls BotDestroyed, and OnFrame ends the match as won once none are left. Every ending
 * goes through EndMatch, which lets one outcome through and starts the closing routine.
 */
#include "minigames/tank_brawl/game_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "minigames/tank_brawl/camera_controller.h"
#include "minigames/tank_brawl/player_tank.h"
#include "minigames/tank_brawl/sound_manager_shooter.h"
#include "minigames/tank_brawl/tank_rules.h"
#include "minigames/tank_brawl/ui_manager.h"

namespace IdleShooter {
namespace {

constexpr float kEndFieldOfView = 50;
constexpr float kZoomSeconds = 0.5f;
constexpr float kPauseSeconds = 1;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.1f;
constexpr ShakeStyle kShake{.vibrato = 5, .randomness = 90, .fadeOut = true};
constexpr int kScorePerBot = 10;
/// The player levels up when this many kills have gathered.
constexpr int kKillsPerLevel = 2;
/// The ram zones around the hulls meet hulls only, never each other.
constexpr int kRamLayer = 13;

}  // namespace

void GameManagerIdle::Bind(Binder& settings) {
    settings.Link("player", player);
    settings.Value("animalList", animalList);
    settings.Links("waypoints", waypoints);
    settings.Links("environmentObjects", environmentObjects);
}

void GameManagerIdle::OnCreate() {
    if (!Instance) Instance = this;
    Physics::IgnoreLayerCollision(kRamLayer, kRamLayer);
    const int arena = ArenaIndex(Preferences::GetInt(mapCountKey, 0), static_cast<int>(environmentObjects.size()));
    for (std::size_t i = 0; i < environmentObjects.size(); ++i) {
        environmentObjects[i]->SetActive(static_cast<int>(i) == arena);
    }
    // Stores the number after the arena shown, so the next match asks ArenaIndex for the following
    // one: after index 2 it passes 3.
    mapCount = arena + 1;
    Preferences::SetInt(mapCountKey, mapCount);
}

void GameManagerIdle::OnFirstFrame() {
    botParent = FindObject("Enemies");
    // Counted once, and from then on lowered only by BotDestroyed. OnFrame takes zero as a win, so
    // the count has to be made before it runs.
    BotCount = BotCountMax = botParent ? botParent->ChildCount() : 0;
}

void GameManagerIdle::OnFrame() {
    if (!gameOver && BotCount <= 0) EndMatch(true);
}

void GameManagerIdle::Play() {
    SoundManagerShooter::Play(&SoundManagerShooter::goSFX);
    if (auto camera = Camera::Main()) {
        // The follower sits on a parent of the camera; enabling it is what starts the tracking of
        // the tank.
        if (auto* follow = camera->Self().GetInParent<CameraControllerIdle>()) follow->SetEnabled(true);
    }
    started = true;
}

void GameManagerIdle::levelUp() const {
    if (!player) return;
    if (auto* tank = player->Get<playerControllerIdleShooter>()) tank->levelUp();
}

bool GameManagerIdle::PlayerDestroyed() const {
    const auto* tank = player ? player->Get<playerControllerIdleShooter>() : nullptr;
    // A missing player or a missing tank component counts as destroyed, just as a dead tank does.
    return !tank || tank->dead;
}

void GameManagerIdle::updateZombieCountBar() const {
    // Testing the maximum also prevents a division by zero. The bar fills with kills: with 6 of 8
    // bots left it stands at 0.25.
    if (!UIManagerIdle::instance || BotCountMax <= 0) return;
    UIManagerIdle::instance->zombieCountImg->fillAmount =
        static_cast<float>(BotCountMax - BotCount) / static_cast<float>(BotCountMax);
}

void GameManagerIdle::BotDestroyed() {
    // Lowered before the bar is updated, which reads it.
    BotCount--;
    updateZombieCountBar();
    UIManagerIdle* ui = UIManagerIdle::instance.Get();
    // The score and the kill counters live in the interface, so without one there is no level-up
    // either; only the count of bots falls.
    if (!ui) return;
    ui->Score += kScorePerBot;
    ui->killCount++;
    ui->txtKillCount->SetText(ui->killCount);
    // The counter returns to zero after each level-up, so kills 2, 4 and 6 each raise the player
    // by one level.
    if (++ui->killsforLevelUp >= kKillsPerLevel) {
        levelUp();
        ui->killsforLevelUp = 0;
    }
}

void GameManagerIdle::EndMatch(bool outcome) {
    // Time-up, the last kill and the player's death may all come; the first one decides. A destroyed tank has lost,
    // even while its wreck still burns.
    if (gameOver || (outcome && PlayerDestroyed())) return;
    // Set before the routine starts, so later calls turn back at the test above; it also makes
    // Running false, which stops the bots.
    gameOver = true;
    won = outcome;
    // The key is collected at the moment of the win, ahead of the panel.
    if (won && UIManagerIdle::instance) UIManagerIdle::instance->CollectKey();
    Start(GameOver());
}

Routine GameManagerIdle::GameOver() {
    if (Object* music = FindObject("music")) music->Hide();
    Ref<Camera> camera = Camera::Main();
    // The zoom takes 0.5 seconds and so ends within the pause of 1; the shake fills the next
    // second, and the panel opens about 2 seconds after the end.
    if (camera) Tweens::Value(camera, camera->lens.fieldOfView, kEndFieldOfView, kZoomSeconds);
    co_await Seconds(kPauseSeconds);
    // Tested again because the camera may have gone during the wait.
    if (camera) {
        const Ref<Object> shaken = camera->Self();
        Tweens::ShakePosition(shaken, Vec3(kShakeStrength), kShakeSeconds, kShake);
    }
    co_await Seconds(kShakeSeconds);
    if (UIManagerIdle::instance) UIManagerIdle::instance->ShowGameOver(won);
}

}  // namespace IdleShooter
