/*
 * Plays haptics through the controller, the direct vibrator and two test panels, and checks the
 * logged vibrations or the state of the panels. The panels are worked by taps on their named
 * buttons, with half a second after spawning before the first one.
 */
#include "support/services/services_test.h"
#include "telemetry/haptic_controller.h"
#include "telemetry/haptic_manager.h"
#include "telemetry/haptic_panels/panel_haptic_mag_tester.h"

namespace {

using namespace testing;
using namespace Vorlan;
using enum HapticController::Type;
using Haptics = ServicesTest;

TEST_F(Haptics, EachKindHasItsLength) {
    for (const auto type : {Light, Medium, Heavy, Soft, Rigid, Success, Warning, Fail})
        HapticController::PlayHaptic(type);
    // Seven lengths for eight kinds: Fail plays a pattern, which Vibrations() leaves out, so it is
    // checked below as the last call.
    EXPECT_THAT(ServiceLog::Vibrations(), ElementsAre(20, 30, 40, 17, 45, 50, 40));
    EXPECT_EQ(ServiceLog::Calls().back().parameters.at("milliseconds"), "0,50,50,50");
}

TEST_F(Haptics, TheSwitchSilencesAllButTheDirectVibrator) {
    HapticController::HapticEnabled = false;
    HapticController::PlayHaptic(Fail);
    HapticController::PlayTapHaptic(1);
    ParkingJam::Scripts::HapticManager::DoVibrate(100);
    // Of the three calls, DoVibrate alone gets through with the switch off.
    EXPECT_THAT(ServiceLog::Names("vibration"), ElementsAre("vibrate"));
}

TEST_F(Haptics, ThePatternPanelTypesAndLocksItsButtonsWhileASoundPlays) {
    Spawn("telemetry/haptic_tester");
    Run(0.5f);
    for (const char* key : {"keyStrong", "keyPause", "keyLight", "btnErase", "win"}) Click(key);
    // Strong, pause and light were typed, and the erase button took the last one back.
    EXPECT_EQ(FindComponent<TextInput>()->GetText(), "O-");
    const Button& other = FindObject("coins")->Require<Button>();
    EXPECT_FALSE(other.interactable);
    Run(5);
    EXPECT_TRUE(other.interactable);
}

TEST_F(Haptics, TheStrengthPanelPlaysForItsDuration) {
    const auto& panel = Spawn("telemetry/haptic_mag_tester").Require<PanelHapticMagTester>();
    Run(0.5f);
    Object& duration = *FindObject("sliderDuration");
    duration.GetInChildren<Slider>()->SetValue(1.996f);
    EXPECT_EQ(Ui::TextOf(duration.Require("txtSliderValue")), "2.00");

    Click("btnPlay");
    // The sound lasts 1.996 seconds: it still plays after this wait and has ended 0.2 seconds
    // later.
    Run(1.9f);
    EXPECT_TRUE(panel.hapticPlaying);
    // Far below the 1.9 seconds that have passed, so this field does not hold the whole playing
    // time.
    EXPECT_LT(panel.timePassed, 0.25);
    Run(0.2f);
    EXPECT_FALSE(panel.hapticPlaying);
    Click("isContinuous");
    EXPECT_FALSE(FindObject("sliderDelay"));
}

}  // namespace
