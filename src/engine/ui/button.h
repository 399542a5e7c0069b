#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Sinks under the finger and springs back. That is only drawn: the object's own scale stays the game's to tween.
class Button : public Control {
public:
    void Restyle(Brush& brush) const override;
    void OnPress(Vec2 point) override;
    void OnRelease(bool clicked) override;

    bool IsPressed() const { return pressed; }

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;  ///< Ends every press, clicked or not.

protected:
    void BindWidget(Binder& settings) override;
    virtual void Click() { onClick.Raise(); }

private:
    std::string sound = "sounds/ui/click";
    float pressScale = 0.92f;
    bool pressed = false;
    std::optional<double> releaseTime;
};

}  // namespace Engine
