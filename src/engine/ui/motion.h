#pragma once

#include "engine/ui/kept_picture.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A widget that animates how its object is drawn, on unscaled time from the moment it is shown. The object's
/// transform, and where it can be pressed, stay as they are.
class Flourish : public Widget {
public:
    void OnEnable() override { Restart(); }
    void Restart();

protected:
    void BindWidget(Binder& settings) override { settings.Value("delay", delay); }
    /// Seconds; below 0 during the delay.
    float Age() const;

private:
    float delay = 0;
    double shownAt = 0;
};

/// An entrance: fades in while it grows or slides into place, with a little overshoot.
class PopIn : public Flourish {
public:
    /// How it moves and fades, about its object, until it stands.
    struct Look {
        Vec2 offset{0};
        float scale = 1;
        float alpha = 1;
    };

    void Restyle(Brush& brush) const override;
    void OnDisable() override { Picture().Release(); }
    std::optional<Look> Popping() const;
    /// The most that it scales its object by as it pops.
    float LargestScale() const;
    /// What the object and all below it draw as it pops in, drawn as one picture.
    KeptPicture& Picture() const { return picture; }

private:
    void BindWidget(Binder& settings) override;

    mutable KeptPicture picture;

    float seconds = 0.35f;
    float startScale = 0.6f;
    Vec2 from{0};
};

/// An endless movement that draws the eye, or shows a gesture.
class Motion : public Flourish {
public:
    void Restyle(Brush& brush) const override;

    float period = 1.2f;  ///< Seconds.
    float amount = 1;     ///< Multiplies the usual strength.
    Vec2 travel{400, 0};  ///< The path of a drag or a swipe.

private:
    using Movement = void (*)(const Motion& motion, float phase, Brush& brush);

    void BindWidget(Binder& settings) override;

    Movement movement = nullptr;
};

}  // namespace Engine
