#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A value along the rectangle's width. It fills the image "fill" below it and moves the object "handle" across its
/// parent; without a handle it only shows the value.
class Slider : public Control {
public:
    void CopyFrom(const Component& original) override;
    void OnCreate() override { ShowValue(); }
    bool BlocksPointer() const override { return handle; }
    bool KeepsDrag() const override { return handle; }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;

    float Value() const { return value; }
    /// Held within the range. Raises `onChanged` if that is a change.
    void SetValue(float newValue);
    void SetRange(float lowest, float highest);

    Event<float> onChanged;

private:
    void BindWidget(Binder& settings) override;
    void ShowValue() const;

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<Object> handle;
};

}  // namespace Engine
