/*
 * Drives the settings panel through simulated taps and checks what reaches the stored preferences,
 * the audio volume, the haptic switch and the log of service calls. The fixture makes Hub the only
 * scene and starts the services, but leaves loading the hub to each test, so that a test can store
 * preferences first. Loading it a second time stands for a later start.
 */
#include "frame/settings/settings.h"

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"
#include "platform/services.h"
#include "support/engine_test.h"
#include "support/service_log.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/haptic_controller.h"

namespace {

class SettingsTest : public EngineTest {
protected:
    SettingsTest() {
        RegisterComponent<Settings>("Settings");
        Scenes::SetList({{"Hub", [] { Spawn("hub/settings"); }}});
        Platform::StartServices(dataFolder);
        Vorlan::FirebaseManager::GetInstance().Init();
        Run(2);
    }

    static void EnterHub() {
        Scenes::Load("Hub");
        Frames(2);
    }

    // Finds the button by name and taps the point where it can really be pressed, so a hidden or
    // covered button fails here. The half second afterwards covers the panel's slide.
    static void Click(std::string_view name) {
        const Object* button = FindObject(name);
        const auto point = button ? Ui::PressPoint(*button) : std::nullopt;
        ASSERT_TRUE(point) << name << " is out of reach";
        Tap(*point);
        Run(0.5f);
    }

    static float PanelX() { return FindObject("settingPanel")->Require<Rect>().AnchoredPosition().x; }
};

TEST_F(SettingsTest, BothSwitchesStartOnAndOffHoldsAtEveryLaterStart) {
    EnterHub();
    // The sum is 2 when both switches hold 1. The second key is spelled this way in storage, so
    // the test has to use the same spelling.
    EXPECT_EQ(Preferences::GetInt("sound") + Preferences::GetInt("virbration"), 2);
    EXPECT_EQ(ServiceLog::Count("SoundMute") + ServiceLog::Count("HapticDisable"), 0);
    for (const char* button : {"btnSetting", "btnSoundOn", "btnVibrationOn"}) Click(button);
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_FALSE(Vorlan::HapticController::HapticEnabled);

    // Turns the volume up behind the settings' back, so the 0 after entering the hub again can
    // only come from the stored switch.
    Audio::SetVolume(1);
    EnterHub();
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_FALSE(FindObject("btnSoundOn"));
    // The log runs over the whole test: switching off and the second entry together make 2.
    EXPECT_EQ(ServiceLog::Count("SoundMute"), 2);
    EXPECT_EQ(ServiceLog::Count("HapticDisable"), 2);

    for (const char* button : {"btnSetting", "btnSoundOff", "btnVibrationOff"}) Click(button);
    EXPECT_EQ(Audio::Volume(), 1);
    EXPECT_TRUE(Vorlan::HapticController::HapticEnabled);
    EXPECT_EQ(Preferences::GetInt("sound") + Preferences::GetInt("virbration"), 2);
}

TEST_F(SettingsTest, ThePanelSlidesInAndItsClosingIsReported) {
    EnterHub();
    Click("btnSetting");
    EXPECT_FLOAT_EQ(PanelX(), 100);
    EXPECT_EQ(ServiceLog::Count("SettingBtnTap"), 0);
    Click("btnSetting");
    EXPECT_FLOAT_EQ(PanelX(), -250);
    EXPECT_EQ(ServiceLog::Count("SettingBtnTap"), 1);
}

// The stored 0 mutes without any panel in the scene. The 5 is neither on nor off, so entering the
// hub keeps both the silence and the 5.
TEST_F(SettingsTest, MutingHoldsBeforeAnyPanelAndAStrangeValueChangesNothing) {
    Preferences::SetInt("sound", 0);
    Settings::RestoreSound();
    Preferences::SetInt("sound", 5);
    EnterHub();
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_EQ(Preferences::GetInt("sound"), 5);
    EXPECT_TRUE(FindObject("btnSoundOn"));
}

}  // namespace
