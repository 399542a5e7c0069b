/*
 * Picks the pilot that fits the active scene and lets it play under a time limit.
 */
#include "playtest/pilots.h"

#include <map>

#include "playtest/pilots/race.h"

#include "playtest/pilots/car_attack.h"
#include "playtest/pilots/car_evolution.h"
#include "playtest/pilots/climber.h"
#include "playtest/pilots/parking_jam.h"
#include "playtest/pilots/restoration.h"
#include "playtest/pilots/tank_brawl.h"

namespace Playtest {
namespace {

using Pilot = void (*)(Driver&);

// Keyed by scene name; a scene without an entry cannot be autoplayed.
const std::map<std::string, Pilot, std::less<>> kPilots = {
    {"JandorScene", PlayRace},        {"CarAttack", PlayCarAttack}, {"CarEvMiniGame", CarEvolution::Play},
    {"ScribbleClimb", Climber::Play}, {"Level1", ParkingJam::Play}, {"Restore_Jandor", Restoration::Play},
    {"TankBrawl", TankBrawl::Play},
};

}  // namespace

void Autoplay(Driver& driver, float seconds) {
    // Start-up is waited for inside the limit, so it uses up part of `seconds`.
    driver.Within(seconds, [&] {
        while (Scenes::ActiveIndex() <= 0) driver.Frame();
        const auto pilot = kPilots.find(Scenes::ActiveName());
        if (pilot == kPilots.end()) throw Failure(Scenes::ActiveName() + " has no level to play");
        pilot->second(driver);
        // A pilot may return with the finger still down, which would carry over into whatever the
        // caller does next.
        if (driver.IsPressing()) driver.Release();
    });
}

}  // namespace Playtest
