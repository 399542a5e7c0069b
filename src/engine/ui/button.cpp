/*
 * Draws a press as a shrink about the centre and a release as a damped spring. `OnPress` and
 * `OnRelease` record the state and the time, from which `Restyle` works out the scale at each
 * draw.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float kSpringSeconds = 0.5f;
constexpr float kSpringDamping = 10;    ///< Per second.
constexpr float kSpringFrequency = 28;  ///< Radians per second.
constexpr Color kPressedTint{0.9f, 0.9f, 0.93f};

}  // namespace

void Button::BindWidget(Binder& settings) {
    Control::BindWidget(settings);
    settings.Value("sound", sound);
    settings.Value("pressScale", pressScale);
}

void Button::Restyle(Brush& brush) const {
    Control::Restyle(brush);
    const float since = releaseTime ? static_cast<float>(Time::UnscaledNow() - *releaseTime) : kSpringSeconds;
    if (pressScale == 1 || (!pressed && since >= kSpringSeconds)) return;

    // Held is 1. After release the cosine passes zero at about 0.056 seconds, and with the default
    // `pressScale` the button swells slightly past its full size before settling.
    const float depth = pressed ? 1 : std::exp(-kSpringDamping * since) * std::cos(kSpringFrequency * since);
    const float scale = 1 + (pressScale - 1) * depth;
    // The offset keeps the centre still: for a centre at 50 and a scale of 0.92 it is 4, and 50 *
    // 0.92 + 4 is 50.
    brush.Pose(GetRect().LocalArea().Center() * (1 - scale), 0, scale);
    if (pressed) brush.tint = brush.tint * kPressedTint;
}

void Button::OnPress(Vec2 /*point*/) {
    pressed = true;
    onPress.Raise();
}

void Button::OnRelease(bool clicked) {
    pressed = false;
    releaseTime = Time::UnscaledNow();
    onRelease.Raise();
    if (!clicked) return;
    if (!sound.empty()) PlaySound(sound);
    Click();
}

}  // namespace Engine
