#pragma once

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "platform/settings.h"
#include "support/engine_test.h"
#include "support/service_log.h"

/// The engine with the stand-ins, the loading scene and an empty hub: the services without the game.
class ServicesTest : public EngineTest {
protected:
    static constexpr double kNow = 1'700'000'000;  ///< Where the wall clock stands: 2023-11-14, 22:13:20 UTC.
    static constexpr double kDay = 86'400;

    ServicesTest();

    /// Plays the loading scene until the hub is there.
    static void StartUp();
    /// Taps the shown interface object of that name, which must be in reach.
    static void Click(std::string_view name);

    Platform::SettingsFile& settings = Platform::Settings();
};
