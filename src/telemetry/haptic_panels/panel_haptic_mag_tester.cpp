/*
 * Drives a vibration test from the sliders. The play button starts a run: in continuous mode
 * `PlayHaptic` makes a single call, otherwise `OnFrame` makes one tap per delay until the timer
 * ends the run. `hapticPlaying` and `timePassed` link the two and are reset together by that
 * timer.
 */
#include "telemetry/haptic_panels/panel_haptic_mag_tester.h"

#include "telemetry/haptic_controller.h"

namespace Vorlan {

void PanelHapticMagTester::Bind(Binder& settings) {
    settings.Link("sliderIntensity", sliderIntensity);
    settings.Link("sliderSharpness", sliderSharpness);
    settings.Link("sliderDuration", sliderDuration);
    settings.Link("sliderDelay", sliderDelay);
    settings.Link("isContinuous", isContinuous);
    settings.Link("btnPlay", btnPlay);
}

void PanelHapticMagTester::OnFirstFrame() {
    sliderIntensity->SetTitle("Intensity");
    sliderSharpness->SetTitle("Sharpness");
    sliderDuration->SetTitle("Duration");
    sliderDelay->SetTitle("Delay In Between");

    const auto showDelay = [this](bool continuous) { sliderDelay->Self().SetActive(!continuous); };
    showDelay(isContinuous->IsOn());
    isContinuous->onChanged.Subscribe(this, showDelay);
    btnPlay->onClick.Subscribe(this, &PanelHapticMagTester::PlayHaptic);
}

void PanelHapticMagTester::PlayHaptic() {
    // The exchange both tests and sets the flag, so a second press during a run starts no second
    // timer.
    if (std::exchange(hapticPlaying, true)) return;
    if (isContinuous->IsOn()) {
        HapticController::PlayContinuousHaptic(sliderIntensity->Value(), sliderSharpness->Value(),
                                               sliderDuration->Value(), 0);
    }
    After(sliderDuration->Value(), [this] {
        hapticPlaying = false;
        timePassed = 0;
    });
}

void PanelHapticMagTester::OnFrame() {
    if (!hapticPlaying || isContinuous->IsOn()) return;
    // With a delay of 0.25 and frames of 0.1 seconds, the sum reaches 0.3, a tap plays and 0.05 is
    // carried over, so the spacing does not drift.
    if (timePassed >= sliderDelay->Value()) {
        HapticController::PlayDiscreteHaptic(sliderIntensity->Value(), sliderSharpness->Value(), 0);
        timePassed -= sliderDelay->Value();
    }
    timePassed += Time::Delta();
}

}  // namespace Vorlan
