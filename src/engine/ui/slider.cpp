/*
 * Holds one number between min and max and mirrors it in the fill image and the handle. Drags,
 * range changes and calls from code all go through SetValue, which clamps, shows and only then
 * raises onChanged. Binding clamps by itself and raises nothing.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace Engine {

void Slider::BindWidget(Binder& settings) {
    Control::BindWidget(settings);
    settings.Value("min", min);
    settings.Value("max", max);
    settings.Value("value", value);
    settings.Value("wholeNumbers", wholeNumbers);
    value = std::max(min, std::min(value, max));
    handle = Self().Find("handle");
}

void Slider::CopyFrom(const Component& original) {
    Control::CopyFrom(original);
    const auto& from = static_cast<const Slider&>(original);
    min = from.min;
    max = from.max;
    value = from.value;
}

void Slider::OnDrag(Vec2 point) {
    if (!handle) return;
    const Area track = handle->Parent()->GetInParent<Rect>()->ScreenArea();
    // On a track from x 100 to 300 with a range of 0 to 10, a pointer at x 150 gives a share of
    // 0.25 and so 2.5.
    SetValue(Lerp(min, max, InverseLerp(track.origin.x, track.End().x, point.x)));
}

void Slider::SetValue(float newValue) {
    newValue = std::max(min, std::min(wholeNumbers ? std::round(newValue) : newValue, max));
    const bool changed = std::exchange(value, newValue) != newValue;
    // Shown even when the value stays, because SetRange may have moved its share: 5 is halfway in
    // 0 to 10 but a quarter of the way in 0 to 20.
    ShowValue();
    if (changed) onChanged.Raise(value);
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    SetValue(value);
}

void Slider::ShowValue() const {
    const float share = InverseLerp(min, max, value);
    if (const Object* fill = Self().Find("fill")) fill->Require<Image>().fillAmount = share;
    if (handle) handle->Require<Rect>().SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace Engine
