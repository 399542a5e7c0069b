/*
 * Gives the tests of this minigame a common way into the real scene and short access to its live
 * components. Enter stores the level and the tutorial flag before the scene starts and waits for
 * the start panel; Begin also clicks that panel away. The accessors look their component up at
 * each call, so they can be used again after the scene has reloaded.
 */
#pragma once

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "minigames/car_evolution/game_manager.h"
#include "minigames/car_evolution/path_following.h"
#include "minigames/car_evolution/track.h"
#include "support/game/game_test.h"

/// The real scene, on the stored level that a test asks for.
class CarEvolutionTest : public GameTest {
protected:
    using Ending = Game::Managers::GameManager::Ending;

    /// On the start panel of level `level` (0 is "101"). The tutorial is taken as seen unless asked for.
    Playtest::Driver& Enter(int level = 0, bool tutorial = false, const std::string& extra = "") {
        // Doubled braces are literal ones to fmt. The text in extra follows the last value
        // directly, so it has to begin with its own comma.
        auto& game =
            Start("CarEvMiniGame", {.preferences = fmt::format(R"({{"current_level": {}, "TutorialShown": {}{}}})",
                                                               level, tutorial ? 0 : 1, extra)});
        game.Until("startPanel", 5);
        return game;
    }
    Playtest::Driver& Begin(int level = 0) {
        auto& game = Enter(level);
        game.Click("startPanel");
        return game;
    }

    static Game::Managers::GameManager& Game() { return *Game::Managers::GameManager::Instance(); }
    static Game::Controllers::PathFollower& Follower() { return *FindComponent<Game::Controllers::PathFollower>(); }
    static Game::Controllers::RunnerController& Runner() {
        return *FindComponent<Game::Controllers::RunnerController>();
    }
    static CarEvolution::CarManager& Cars() { return *FindComponent<CarEvolution::CarManager>(); }
    static int Stored(std::string_view key) { return Preferences::GetInt(key); }
    static std::string TextOf(std::string_view name) { return FindObject(name)->GetInChildren<Text>()->GetText(); }
};
