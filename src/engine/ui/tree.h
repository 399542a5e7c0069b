#pragma once

#include "engine/ui/canvas.h"

// What drawing, hit testing and inspection share on their way through a canvas.
namespace Engine::Ui {

/// Whether a child is shown as part of its parent's canvas.
inline bool IsShownWithParent(const Object& child) {
    return child.IsActiveSelf() && !child.Get<Canvas>();
}

template <class F>
void ForEachWidget(const Object& object, F visit) {
    const Rect* rect = object.Get<Rect>();
    if (!rect) return;
    for (Widget* widget : rect->Widgets()) {
        if (widget && widget->IsLive()) visit(*widget);
    }
}

/// The nearest enabled `T` on or above `object`, if it answers the pointer now.
template <class T>
T* Responder(const Object* object) {
    for (; object; object = object->Parent()) {
        T* control = object->Get<T>();
        if (control && control->IsLive() && control->BlocksPointer()) {
            return control->interactable && !control->IsHeld() ? control : nullptr;
        }
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace Engine::Ui
