/*
 * Keeps an on/off state on top of a button, with clicks and code both changing it through SetOn,
 * which updates the look before it raises onChanged.
 */
#include "engine/ui/toggle.h"

namespace Engine {

void Toggle::BindWidget(Binder& settings) {
    Button::BindWidget(settings);
    settings.Value("on", on);
}

void Toggle::CopyFrom(const Component& original) {
    Button::CopyFrom(original);
    on = static_cast<const Toggle&>(original).on;
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    ShowState();
    onChanged.Raise(on);
}

void Toggle::Click() {
    SetOn(!on);
    // Comes second, so whatever the button does on a click already finds the new state.
    Button::Click();
}

void Toggle::ShowState() const {
    if (Object* look = Self().Find("on")) look->SetActive(on);
    if (Object* look = Self().Find("off")) look->SetActive(!on);
}

}  // namespace Engine
