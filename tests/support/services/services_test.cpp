/*
 * Sets up the engine with a fixed app identity, a wall clock that stands still, the services and a
 * list of two scenes, of which the second is empty. Loading is not started here, so a test can
 * change settings first.
 */
#include "support/services/services_test.h"

#include "ads/components.h"
#include "engine/core/application.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/interface.h"
#include "frame/startup/game_loader.h"
#include "platform/services.h"
#include "telemetry/components.h"

ServicesTest::ServicesTest() {
    Application().identifier = "com.example.racer";
    Application().version = "1.2";
    WallClock::SetSource([] { return kNow; });
    Platform::StartServices(Application().dataFolder);
    RegisterTelemetryComponents();
    RegisterAdsComponents();
    Scenes::SetList({{"Loading", Vorlan::BuildLoadingScene}, {"JandorScene", [] {}}});
}

void ServicesTest::StartUp() {
    Scenes::Load(0);
    // Gives up after 300 frames, which is five seconds of game time; the hub has index 1.
    for (int frame = 0; frame < 300 && Scenes::ActiveIndex() != 1; ++frame) Frames(1);
    ASSERT_EQ(Scenes::ActiveName(), "JandorScene");
}

void ServicesTest::Click(std::string_view name) {
    const Object* object = FindObject(name);
    const auto point = object ? Ui::PressPoint(*object) : std::nullopt;
    // Leaves just this function on failure; the calling test goes on.
    ASSERT_TRUE(point) << name << " is out of reach";
    Tap(*point);
}
