#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"

/// The hub's gear button and its sliding panel with the sound and vibration switches. The template is "hub/settings".
class Settings : public Component {
public:
    // Older names of the two choices. The stored keys are those of `Constants`.
    static constexpr const char* Sound_Key = "Sound";
    static constexpr const char* Vibration_Key = "Vibration";

    /// Mutes the game if the player left it muted. For the start of the process, before any panel exists.
    static void RestoreSound();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    void SettingsCallBack() { PlaySettingAnim(); }
    // Named after the button that is pressed, not the result: the on-button switches off.
    void SoundOnCallBack() { sound.Set(false); }
    void SoundOffCallBack() { sound.Set(true); }
    void VibrationOnCallBack() { vibration.Set(false); }
    void VibrationOffCallBack() { vibration.Set(true); }

private:
    /// A stored choice, and two buttons of which the one for its state shows.
    struct Switch {
        void Restore() const;
        void Set(bool on) const;

        const char* key;
        const char* offEvent;
        void (*apply)(bool on);
        Ref<Button> btnOn;
        Ref<Button> btnOff;
    };

    static const Switch kSound;
    static const Switch kVibration;

    void PlaySettingAnim();

    Ref<Button> btnSetting;
    Ref<Rect> settingPanel;
    Switch sound = kSound;
    Switch vibration = kVibration;
    bool isSettingsOn = true;  ///< True while the panel is put away.
    float settingsOnPosX = 100;
    float settingsOffPosY = -250;  ///< Horizontal too.
};
