/*
 * Starts the climbing scene in a chosen state and gives tests short ways to the player, the rival
 * and the wheels. OpenStore or OpenTrack comes first, because the lookups read the running scene.
 * They search afresh at each call, so a test should call them again after a reload and not keep an
 * old reference.
 */
#pragma once

#include <fmt/core.h>

#include "minigames/climber/game_manager.h"
#include "minigames/climber/race/player_controller.h"
#include "minigames/climber/race/track.h"
#include "minigames/climber/race/wheel.h"
#include "playtest/pilots/climber.h"
#include "support/game/game_test.h"
#include "support/service_log.h"

namespace project::climber {

using Playtest::Climber::DrawCircle;
using Playtest::Climber::kLargeWheel;
using Playtest::Climber::kSmallWheel;
using Playtest::Climber::PadCenter;

class ClimberTest : public GameTest {
protected:
    static constexpr int kLevelCount = 6;

    Playtest::Driver& OpenStore(const Setup& setup = {}) {
        Start("ScribbleClimb", setup).Wait(0.5f);
        return *driver;
    }

    /// Closes the store: the next stroke starts the race.
    Playtest::Driver& OpenTrack(int level = 0) {
        // fmt turns the doubled braces into single ones, so level 3 gives {"CurrentLevel": 3}.
        OpenStore({.preferences = fmt::format(R"({{"CurrentLevel": {}}})", level)});
        CloseStore();
        return *driver;
    }

    void CloseStore() {
        driver->Click("crossButton");
        driver->Wait(0.2f);
    }

    static PlayerController& Player() { return *PlayerController::Instance; }
    static AbstractPlayerController& Rival() { return FindObject("rival")->Require<AbstractPlayerController>(); }
    static std::vector<Wheel*> Wheels() { return Player().Self().AllInChildren<Wheel>(); }
};

}  // namespace project::climber
