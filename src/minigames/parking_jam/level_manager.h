#pragma once

#include "frame/singletons.h"

namespace ParkingJam::Scripts {

/// What is particular to one car park.
class Level : public Component {
public:
    void Bind(Binder& settings) override { settings.Required("numberOfCar", numberOfCar); }
    void OnCreate() override;

    int numberOfCar = 0;  ///< The cars that have to leave.
};

/// Lays out the level that is due: each in turn, then any of them.
class LevelManager : public project::climber::Singleton<LevelManager> {
public:
    static constexpr auto kLevelKey = "LevelCountParkingJam";

    /// Levels played.
    static int LevelCount();
    static void SetLevelCount(int count);

    void Bind(Binder& settings) override { settings.Required("levels", levels); }
    void OnCreate() override;

    /// The level on show.
    Ref<Level> current;

private:
    std::vector<std::string> levels;  ///< Templates.
};

}  // namespace ParkingJam::Scripts
