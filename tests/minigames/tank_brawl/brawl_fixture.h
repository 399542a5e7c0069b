#pragma once

#include "minigames/tank_brawl/bot_tank.h"
#include "minigames/tank_brawl/game_manager.h"
#include "minigames/tank_brawl/player_tank.h"
#include "minigames/tank_brawl/power_ups.h"
#include "minigames/tank_brawl/ui_manager.h"
#include "support/game/game_test.h"

/// The real brawl, in which a test may set tanks down where it needs them.
class TankBrawlTest : public GameTest {
protected:
    using Player = IdleShooter::playerControllerIdleShooter;
    using Bot = IdleShooter::BotControllerIdleShooter;

    static constexpr const char* kKeys = "puzzleGameUnlockedKeysAmount";

    /// Waiting for the first touch.
    void Enter(const Setup& setup = {}) { Start("TankBrawl", setup).Wait(0.5f); }
    /// The match runs.
    void Begin(const Setup& setup = {}) {
        Enter(setup);
        driver->Tap(Playtest::Driver::At(0.5f, 0.3f));
        driver->Wait(0.1f);
    }

    static IdleShooter::GameManagerIdle& Match() { return *IdleShooter::GameManagerIdle::Instance; }
    static IdleShooter::UIManagerIdle& Ui() { return *IdleShooter::UIManagerIdle::instance; }
    static Player& PlayerTank() { return FindObject("Player")->Require<Player>(); }
    static Bot& BotNamed(std::string_view name) { return FindObject(name)->Require<Bot>(); }
    static std::string TextOf(std::string_view name) { return FindObject(name)->Require<Text>().GetText(); }
    static bool Shown(std::string_view name) {
        const Object* found = FindObject(name);
        return found && found->IsActive();
    }

    /// Sets `pusher` down just behind `target`, close enough for their ram zones to meet its hull.
    void Ram(const IdleShooter::Tank& pusher, const IdleShooter::Tank& target) {
        pusher.Rigidbody().Stop();
        pusher.Self().SetPosition(target.Self().Position() - target.Self().Forward() * 3.0f);
        driver->Wait(0.1f);
    }

    /// Ends a running match by the clock.
    void RunOutOfTime() {
        Ui().timeRemaining = 0.05f;
        driver->Wait(0.1f);
    }
};
