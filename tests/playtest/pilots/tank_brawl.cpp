#include "playtest/pilots/tank_brawl.h"

#include "minigames/tank_brawl/bot_tank.h"
#include "minigames/tank_brawl/game_manager.h"
#include "minigames/tank_brawl/player_tank.h"

namespace Playtest::TankBrawl {
namespace {

using namespace IdleShooter;

constexpr float kDragLength = 160;  // Screen units: well past a run.
constexpr float kWariness = 7;      // How near a stronger bot may come before the pilot bears away.
constexpr float kDodge = 2.5f;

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
    const Vec3 chase = prey ? Normalized(Flat(prey->Self().Position() - here)) : -Normalized(Flat(here));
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
    if (GameManagerIdle::Instance->BotCount > 0) throw Failure("time ran out with bots left");
    driver.Until("btnContinue", 5);
}

void Lose(Driver& driver) {
    Drive(driver, Charge);
    if (GameManagerIdle::Instance->Won()) throw Failure("the pilot was not destroyed");
    driver.Until("btnContinue", 5);
}

}  // namespace Playtest::TankBrawl
