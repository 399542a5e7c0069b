#pragma once

#include "engine/ui/kept_picture.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A window onto its first child, which a drag or the wheel moves. Code may move that child too.
class ScrollView : public Control {
public:
    void OnLateFrame() override;
    void Restyle(Brush& brush) const override { brush.ClipTo(GetRect().LocalArea()); }
    bool AdmitsPointer(Vec2 local) const override { return GetRect().LocalArea().Contains(local); }
    bool KeepsDrag() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool /*clicked*/) override { dragging = false; }

    Rect& Content() const { return Self().Child(0).Require<Rect>(); }
    /// Brings an object of the content as near to the middle as the ends allow, at once.
    void Reveal(const Object& item);
    void TurnWheel(float notches);
    void Stop() { velocity = 0; }
    /// How its content is drawn.
    KeptPicture& ContentPicture() { return contentPicture; }

private:
    void BindWidget(Binder& settings) override;
    void Move(float distance) const;
    /// How far the content has been moved beyond one of its ends.
    float Overshoot() const;

    int axis = 1;
    bool dragging = false;
    float lastPointer = 0;
    float velocity = 0;  ///< Units per second.
    KeptPicture contentPicture;
};

}  // namespace Engine
