/*
 * Writes the stored files before the driver exists, so that the game starts on them, and then
 * enters the wanted scene.
 */
#include "support/game/game_test.h"

Playtest::Driver& GameTest::Start(std::string_view scene, const Setup& setup) {
    WriteFileSafely(dataFolder / "preferences.json", setup.preferences);
    WriteFileSafely(dataFolder / "settings.json", setup.settings);
    driver.emplace(App::Options{dataFolder.Path(), setup.size, setup.seed, setup.editor});
    driver->Enter(scene);
    return *driver;
}

void GameTest::WatchAdvert() {
    constexpr float kLongerThanTheReward = 3.5f;  // Seconds.
    driver->Wait(0.2f);
    // An advert gets 0.2 seconds to appear; without one there is nothing to close.
    if (!FindObject("adClose")) return;
    driver->Wait(kLongerThanTheReward);
    driver->Click("adClose");
    driver->Wait(0.2f);
}
