#pragma once

#include "engine/ui/brush.h"
#include "engine/ui/rect.h"

namespace Engine {

/// A component of an interface object. The object gets a `Rect` if it has none.
class Widget : public Component {
public:
    void Bind(Binder& settings) final;
    Rect& GetRect() const { return *rect; }

    /// Changes how the object and all below it are drawn.
    virtual void Restyle(Brush& /*brush*/) const {}
    /// Only frames that are drawn call it, so it must not change the game.
    virtual void Draw(const Brush& /*brush*/) {}
    /// Whether the object's rectangle takes the pointer from what lies behind it.
    virtual bool BlocksPointer() const { return false; }
    /// Whether the pointer at `local` can reach the object and those below it at all.
    virtual bool AdmitsPointer(Vec2 /*local*/) const { return true; }

protected:
    virtual void BindWidget(Binder& /*settings*/) {}

private:
    Ref<Rect> rect;
};

/// A widget that answers presses on its own rectangle and on whatever blocks the pointer below it.
class Control : public Widget {
public:
    bool BlocksPointer() const override { return true; }
    void Restyle(Brush& brush) const override { brush.grey = brush.grey || !interactable; }
    void CopyFrom(const Component& original) override;

    // Points are in screen units.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// Ends every press. It is a click if the pointer is still on the control and has not been taken from it.
    virtual void OnRelease(bool /*clicked*/) {}
    /// Whether it keeps a drag that a scrolling view around it would otherwise take.
    virtual bool KeepsDrag() const { return false; }

    bool interactable = true;

protected:
    void BindWidget(Binder& settings) override { settings.Value("interactable", interactable); }
    Vec2 ToLocal(Vec2 point) const;
};

/// The point of the object's plane that lies under a point of the screen; none while the plane is seen edge on.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 point);

}  // namespace Engine
