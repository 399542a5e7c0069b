#pragma once

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "playtest/driver.h"
#include "playtest/pilots.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"

/// The whole game on a data folder of its own, played through a `Playtest::Driver`. One start to a test.
class GameTest : public testing::Test {
protected:
    struct Setup {
        std::string preferences = "{}";  ///< As preferences.json.
        std::string settings = "{}";     ///< As settings.json.
        std::uint64_t seed = 1;
        IVec2 size{540, 960};
        bool editor = false;
    };

    /// Starts the game, lets start-up finish and enters the scene.
    Playtest::Driver& Start(std::string_view scene, const Setup& setup);
    Playtest::Driver& Start(std::string_view scene) { return Start(scene, {}); }

    /// Waits out the test advert, if one is showing, and closes it.
    void WatchAdvert();

    ScratchFolder dataFolder;
    std::optional<Playtest::Driver> driver;
};
