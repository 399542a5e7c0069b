/*
 * Ties widgets to the rectangle of their object and turns screen points into points of an object's
 * plane.
 */
#include "engine/ui/widget.h"

#include <glm/mat2x2.hpp>

namespace Engine {

void Widget::Bind(Binder& settings) {
    rect = Self().GetOrAdd<Rect>();
    // This list is how the tree walk finds an object's widgets.
    rect->widgets.emplace_back(this);
    BindWidget(settings);
}

void Control::CopyFrom(const Component& original) {
    interactable = static_cast<const Control&>(original).interactable;
}

Vec2 Control::ToLocal(Vec2 point) const {
    return ScreenToLocal(Self(), point).value_or(Vec2(0));
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 point) {
    const glm::mat2 axes(object.Matrix());
    // The determinant nears zero when the plane is edge on or scaled flat, and the inverse would
    // then blow up.
    if (std::abs(glm::determinant(axes)) < 1e-6f) return std::nullopt;
    return glm::inverse(axes) * (point - Vec2(object.Position()));
}

}  // namespace Engine
