#include "minigames/parking_jam/level_manager.h"

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "minigames/parking_jam/game_manager.h"
#include "minigames/parking_jam/player.h"

namespace ParkingJam::Scripts {

int LevelManager::LevelCount() {
    // A count, so that moving on from any stored value cannot overflow.
    return Preferences::GetCount(kLevelKey);
}

void LevelManager::SetLevelCount(int count) {
    Preferences::SetInt(kLevelKey, count);
}

void LevelManager::OnCreate() {
    if (levels.empty()) throw ContentError(Self().Describe() + ": there are no levels");
    const int count = static_cast<int>(levels.size());
    const int played = LevelCount();
    const int index = played >= 0 && played < count ? played : Random::Range(0, count);
    current = &Spawn(levels[static_cast<std::size_t>(index)], &Self()).Require<Level>();
    GameManager::Instance->pendingCarAmount = current->numberOfCar;
}

void Level::OnCreate() {
    // A count that differs from the cars would leave the park open for ever, or close it with cars in it.
    const auto cars = static_cast<int>(Self().AllInChildren<Player>().size());
    if (cars != numberOfCar) {
        throw ContentError(
            fmt::format("{}: numberOfCar is {}, but {} cars stand here", Self().Describe(), numberOfCar, cars));
    }
}

}  // namespace ParkingJam::Scripts
