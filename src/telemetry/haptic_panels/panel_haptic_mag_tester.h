#pragma once

#include "telemetry/haptic_panels/my_slider.h"

namespace Vorlan {

/// For developers: plays a vibration of a chosen strength, either unbroken or as a row of taps.
class PanelHapticMagTester : public Component {
public:
    /// Ignored while one is playing.
    void PlayHaptic();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool hapticPlaying = false;
    double timePassed = 0;  ///< Seconds since the last tap.

private:
    Ref<MySlider> sliderIntensity;
    Ref<MySlider> sliderSharpness;
    Ref<MySlider> sliderDuration;
    Ref<MySlider> sliderDelay;
    Ref<Toggle> isContinuous;
    Ref<Button> btnPlay;
};

}  // namespace Vorlan
