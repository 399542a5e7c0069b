/*
 * Opens the parking game on a chosen stored level and holds the moves and checks that its tests
 * share. OpenPark has to run first, because it starts the scene and the driver through which the
 * other steps wait and touch. UseLayout can then swap the cars, after which Swipe and Tap find a
 * car by its object name.
 */
#pragma once

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "minigames/parking_jam/car_way_point_mover.h"
#include "minigames/parking_jam/game_manager.h"
#include "minigames/parking_jam/level_manager.h"
#include "minigames/parking_jam/player.h"
#include "playtest/pilots/parking_jam.h"
#include "support/game/game_test.h"
#include "support/service_log.h"

namespace ParkingJam::Scripts {

class ParkingTest : public GameTest {
protected:
    static constexpr int kLevelCount = 12;

    Playtest::Driver& OpenPark(int levelCount = 0, std::uint64_t seed = 1) {
        // Doubled braces come out of the format as single ones, so a levelCount of 3 is stored as
        // a JSON object that maps the level key to 3.
        Start("Level1",
              {.preferences = fmt::format(R"({{"{}": {}}})", LevelManager::kLevelKey, levelCount), .seed = seed});
        driver->Wait(0.2f);
        return *driver;
    }

    /// Replaces the level's cars by those of a test layout.
    void UseLayout(std::string_view name) {
        LevelManager::Instance().current->Self().Destroy();
        const Level& layout = Spawn(fmt::format("tests/parking/{}", name)).Require<Level>();
        // The manager's count belonged to the level just destroyed, so it is set again from the
        // layout that replaces it.
        GameManager::Instance->pendingCarAmount = layout.numberOfCar;
        driver->Wait(0.1f);
    }

    static Player& Car(std::string_view name) { return FindObject(name)->Require<Player>(); }
    static bool OnRoad(const Player& car) { return car.Self().Require<CarWayPointMover>().shallMovedWithWayPoint; }
    static bool IsGone(const Player& car) { return !car.Self().IsActive(); }
    static bool PanelShown() { return FindObject("levelCompleteParent") != nullptr; }

    void Swipe(std::string_view name, Vec3 direction) { Playtest::ParkingJam::Swipe(*driver, Car(name), direction); }
    /// Touches a car and lets go where it was touched.
    void Tap(std::string_view name) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(Car(name).Self().Position());
        driver->Press({point.x, point.y});
        driver->Release();
    }
};

}  // namespace ParkingJam::Scripts
