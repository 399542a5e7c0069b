/*
 * Lists the scenes to be timed, each with its stored preferences and one of two ways to play it,
 * an autopilot or repeated dragging.
 */
#include "bench/cases.h"

#include "playtest/pilots.h"

namespace Bench {
namespace {

void PlayLevel(Playtest::Driver& driver) {
    Playtest::Autoplay(driver, 180);
}

void Browse(Playtest::Driver& driver) {
    // The drags alternate around their starting height of 0.28, by 0.17 one way and 0.18 the
    // other, so they nearly cancel out.
    for (const float to : {0.45f, 0.1f, 0.45f, 0.1f}) {
        driver.Press(Playtest::Driver::At(0.5f, 0.28f));
        driver.Move(Playtest::Driver::At(0.5f, to), 0.7f);
        driver.Release();
        driver.Wait(0.7f);
    }
}

}  // namespace

const std::vector<Case>& Cases() {
    // Built on the first call and kept, so references to a case stay valid for the rest of the
    // run.
    static const std::vector<Case> cases = {
        {"JandorScene", R"({"current_scene": 21})", PlayLevel},

        {"Market", "{}", Browse},

        {"ItemCollection", "{}", Browse},

        {"TankBrawl", "{}", PlayLevel},

        {"CarEvMiniGame", "{}", PlayLevel},

        {"CarAttack", "{}", PlayLevel, 500},

        {"ScribbleClimb", R"({"CurrentLevel": 5})", PlayLevel},

        {"Level1", "{}", PlayLevel},

        {"Restore_Jandor", "{}", PlayLevel},
    };
    return cases;
}

}  // namespace Bench
