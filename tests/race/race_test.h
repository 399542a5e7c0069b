#pragma once

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "race/gm.h"
#include "race/racer/collsions.h"
#include "support/game/game_test.h"

/// The race scene on its first track, whatever the stored level, with a racer that can be handed things to touch.
class RaceTest : public GameTest {
protected:
    /// `remote` holds further members of the remote configuration.
    Playtest::Driver& StartRace(const std::string& preferences = "{}", const std::string& remote = "",
                                bool adverts = true) {
        const std::string settings = fmt::format(
            R"({{"advertsAvailable": {}, "remote": {{"LevelPrefabIdList": "101,101,101,101,101,101"{}{}}}}})", adverts,
            remote.empty() ? "" : ",", remote);
        return Start("JandorScene", {.preferences = preferences, .settings = settings});
    }

    static Collsions& Racer() { return *GM::Instance().pathFollower->c; }
    static int& Count() { return Racer().player->Collectable; }

    static void Touch(std::string_view tag, int value = 0, Collsions& racer = Racer()) {
        Object& thing = Spawn(Data::Parse(fmt::format(
            R"({{"position": [0, -90, 0], "children": [{{"tag": "{}", "shapes": [{{"box": 1}}], "collider": {{"trigger": true}},
                 "wallPower": {{"wallPowerValue": {}}}}}]}})",
            tag, value)));
        racer.OnTriggerEnter(thing.Child(0).Require<Collider>());
    }

    void GrowTo(int count) {
        Racer().player->CollectableCap = GM::maxCap;
        Touch("PlusWall", count - Count());
        driver->Wait(0.4f);
    }

    /// Shows the level-complete panel as a finish worth `reward` would.
    void Win(int reward) {
        GM::Instance().HideStartInterface();
        Racer().multiply = reward;
        GM::Instance().LevelCompleteUI->Show();
        driver->Wait(0.1f);
    }
};

/// A hub panel over the race's start screen, opened by its hub button and left by its close button.
class HubPanelTest : public RaceTest {
protected:
    HubPanelTest(const char* button, const char* closeButton) : button(button), closeButton(closeButton) {}

    /// Starts on the third level, where the hub's buttons show, with these stored values besides.
    void Open(const std::string& preferences = "{}") {
        std::string stored = preferences;
        stored.insert(1, R"("current_scene": 2)" + std::string(stored.size() > 2 ? ", " : ""));
        StartRace(stored);
        OpenAgain();
    }
    void OpenAgain() {
        driver->Click(button);
        driver->Wait(kSettle);
    }
    void Close() {
        driver->Click(closeButton);
        driver->Wait(kSettle);
    }

    static constexpr float kSettle = 0.5f;  // Seconds.

private:
    const char* button;
    const char* closeButton;
};
