#pragma once

#include "engine/core/data.h"
#include "engine/math/geometry.h"

namespace Engine {

/// A width along each side of a rectangle.
struct Insets {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Area Inside(Area area) const { return {area.origin + low, area.size - Total()}; }
};

/// One number, [sides, ends], or [left, top, right, bottom].
inline void Read(const Data& data, Insets& insets) {
    if (data.IsList() && data.Items().size() == 4) {
        const auto sides = data.As<Vec4>();
        insets = {{sides[0], sides[3]}, {sides[2], sides[1]}};
    } else {
        insets.low = insets.high = data.As<Vec2>();
    }
}

}  // namespace Engine
