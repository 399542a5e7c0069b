#include "playtest/pilots/tank_brawl.h"

#include "minigames/tank_brawl/bot_tank.h"
#include "minigames/tank_brawl/game_manager.h"
#include "minigames/tank_brawl/player_tank.h"
#include "minigames/tank_brawl/power_ups.h"

namespace Playtest::TankBrawl {
namespace {

using namespace IdleShooter;

constexpr float kDragLength = 160;  // Screen units: well past a run.
constexpr float kWariness = 10;     // How near a stronger bot may come before the pilot bears away.
constexpr float kDodge = 2.5f;
constexpr float kSpeedDetour = 30;  // How far the pilot goes out of its way for more speed.

const playerControllerIdleShooter* PlayerTank() {
    const Object* player = FindWithTag("Player");
    return player ? player->Get<playerControllerIdleShooter>() : nullptr;
}

std::vector<const BotControllerIdleShooter*> LiveBots() {
    std::vector<const BotControllerIdleShooter*> bots;
    for (const BotControllerIdleShooter* bot : FindComponents<BotControllerIdleShooter>()) {
        if (!bot->dead) bots.push_back(bot);
    }
    return bots;
}

Vec3 Flat(Vec3 way) {
    return {way.x, 0, way.z};
}

/// The way to extra time, wherever it is, and to more speed within reach: both pay for the detour.
std::optional<Vec3> Boost(Vec3 here) {
    std::optional<Vec3> best;
    for (const PowerUpManager* pickup : FindComponents<PowerUpManager>()) {
        if (!pickup->visuals->IsActive()) continue;
        const Vec3 way = Flat(pickup->Self().Position() - here);
        if (pickup->time || (pickup->moveSpeedBoost && glm::length(way) < kSpeedDetour)) {
            if (!best || glm::length(way) < glm::length(*best)) best = way;
        }
    }
    return best;
}

/// The nearest of the weakest bots that the player can hurt, with a swerve around every stronger bot close by.
Vec3 Hunt(const playerControllerIdleShooter& player) {
    const Vec3 here = player.Self().Position();
    const BotControllerIdleShooter* prey = nullptr;
    Vec3 dodge{0};
    for (const BotControllerIdleShooter* bot : LiveBots()) {
        const Vec3 way = Flat(bot->Self().Position() - here);
        if (bot->CurrentLevel > player.CurrentLevel) {
            dodge -= Normalized(way) * kDodge * Clamp01(1 - glm::length(way) / kWariness);
            continue;
        }
        const auto better = [&](const BotControllerIdleShooter& other) {
            if (bot->CurrentLevel != other.CurrentLevel) return bot->CurrentLevel < other.CurrentLevel;
            return glm::length(way) < glm::length(Flat(other.Self().Position() - here));
        };
        if (!prey || better(*prey)) prey = bot;
    }
    const std::optional<Vec3> boost = Boost(here);
    Vec3 chase = prey ? Normalized(Flat(prey->Self().Position() - here)) : player.Self().Forward();
    if (boost) chase = Normalized(*boost);
    return chase + dodge;
}

/// The nearest bot of the highest level.
Vec3 Charge(const playerControllerIdleShooter& player) {
    const Vec3 here = player.Self().Position();
    const BotControllerIdleShooter* boss = nullptr;
    for (const BotControllerIdleShooter* bot : LiveBots()) {
        if (!boss || bot->CurrentLevel > boss->CurrentLevel) boss = bot;
    }
    return boss ? Flat(boss->Self().Position() - here) : Vec3(0, 0, 1);
}

/// The first touch starts the match; the drag follows `heading` until the match is over.
void Drive(Driver& driver, Vec3 (*heading)(const playerControllerIdleShooter&)) {
    const GameManagerIdle& match = *GameManagerIdle::Instance;
    const Vec2 anchor = Driver::At(0.5f, 0.3f);
    driver.Wait(0.5f);
    driver.Press(anchor);
    while (!match.gameOver) {
        const playerControllerIdleShooter* player = PlayerTank();
        if (!player || player->dead) {
            driver.Frame();
            continue;
        }
        const Vec3 way = heading(*player);
        driver.Move(anchor + Normalized(Vec2(way.x, way.z)) * kDragLength);
    }
    driver.Release();
}

}  // namespace

void Play(Driver& driver) {
    Drive(driver, Hunt);
    if (!GameManagerIdle::Instance->Won()) throw Failure("the pilot's tank was destroyed");
    if (const int left = GameManagerIdle::Instance->BotCount; left > 0) {
        throw Failure("time ran out with " + std::to_string(left) + " bots left");
    }
    driver.Until("btnContinue", 5);
}

void Lose(Driver& driver) {
    Drive(driver, Charge);
    if (GameManagerIdle::Instance->Won()) throw Failure("the pilot was not destroyed");
    driver.Until("btnContinue", 5);
}

}  // namespace Playtest::TankBrawl
