/*
 * Keeps an optional read-out in step with an optional slider; every part may be absent, so each
 * use tests its reference first.
 */
#include "telemetry/haptic_panels/my_slider.h"

#include <fmt/core.h>

namespace Vorlan {

void MySlider::Bind(Binder& settings) {
    settings.OptionalLink("txtTitle", txtTitle);
    settings.OptionalLink("txtSliderValue", txtSliderValue);
    settings.OptionalLink("slider", slider);
}

void MySlider::OnFirstFrame() {
    if (slider) slider->onChanged.Subscribe(this, [this](float) { ShowValue(); });
    // Fills the read-out before the first change event.
    ShowValue();
}

float MySlider::Value() const {
    // For example, 0.126 becomes 12.6, then 13, then 0.13; without a slider the value is 0.
    return slider ? std::round(slider->Value() * 100) / 100 : 0;
}

std::string MySlider::Title() const {
    return txtTitle ? txtTitle->GetText() : "";
}

void MySlider::SetTitle(const std::string& title) const {
    if (txtTitle) txtTitle->SetText(title);
}

void MySlider::ShowValue() const {
    if (txtSliderValue) txtSliderValue->SetText(fmt::format("{:.2f}", Value()));
}

}  // namespace Vorlan
