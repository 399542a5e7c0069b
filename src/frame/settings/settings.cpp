/*
 * Runs the two switches and the sliding panel. A press on a switch's button goes through `Set`,
 * which applies the choice, stores it and swaps the buttons; the first frame sends the stored
 * choices down the same path.
 */
#include "frame/settings/settings.h"

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "frame/constants.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/haptic_controller.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kOff = 0;
constexpr int kOn = 1;

void Report(std::string_view event) {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent(event);
}

}  // namespace

// A pattern without buttons: each panel copies it, and `Bind` links the buttons of the copy.
const Settings::Switch Settings::kSound{Constants::sound, "SoundMute", [](bool on) { Audio::SetVolume(on ? 1 : 0); }};
const Settings::Switch Settings::kVibration{Constants::vibration, "HapticDisable",
                                            [](bool on) { Vorlan::HapticController::HapticEnabled = on; }};

void Settings::Switch::Restore() const {
    const int stored = Preferences::GetInt(key, kOn);
    // A stored number other than 0 or 1 changes nothing here, neither the effect nor the buttons.
    if (stored == kOff || stored == kOn) Set(stored == kOn);
}

void Settings::Switch::Set(bool on) const {
    apply(on);
    Preferences::SetInt(key, on ? kOn : kOff);
    btnOn->Self().SetActive(on);
    btnOff->Self().SetActive(!on);
    if (!on) Report(offEvent);
}

void Settings::RestoreSound() {
    // Only `apply` is called, since `Set` would reach for buttons that `kSound` does not have.
    kSound.apply(Preferences::GetInt(kSound.key, kOn) != kOff);
}

void Settings::Bind(Binder& settings) {
    settings.Link("btnSetting", btnSetting);
    settings.Link("settingPanel", settingPanel);
    settings.Link("btnSoundOn", sound.btnOn);
    settings.Link("btnSoundOff", sound.btnOff);
    settings.Link("btnVibrationOn", vibration.btnOn);
    settings.Link("btnVibrationOff", vibration.btnOff);
}

void Settings::OnFirstFrame() {
    btnSetting->onClick.Subscribe(this, &Settings::SettingsCallBack);
    sound.btnOn->onClick.Subscribe(this, &Settings::SoundOnCallBack);
    sound.btnOff->onClick.Subscribe(this, &Settings::SoundOffCallBack);
    vibration.btnOn->onClick.Subscribe(this, &Settings::VibrationOnCallBack);
    vibration.btnOff->onClick.Subscribe(this, &Settings::VibrationOffCallBack);
    vibration.Restore();
    sound.Restore();
}

void Settings::PlaySettingAnim() {
    isSettingsOn = !isSettingsOn;
    // The flag is already flipped: the first tap makes it false and slides the panel to x 100, the
    // next one back to -250. The height stays as it is.
    const Vec2 place(isSettingsOn ? settingsOffPosY : settingsOnPosX, settingPanel->AnchoredPosition().y);
    Tweens::MoveAnchored(settingPanel, place, kSlideSeconds);
    if (isSettingsOn) Report("SettingBtnTap");
}
