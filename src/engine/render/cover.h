#pragma once

#include <span>

#include "engine/math/geometry.h"

namespace Engine {

/// A band of rows across the screen, as shares of its height from the bottom. It is empty when `low >= high`.
struct Rows {
    float low = 0;
    float high = 1;

    bool IsEmpty() const { return low >= high; }
    bool operator==(const Rows&) const = default;
};

/// The band that holds every row of the screen not covered from edge to edge by `covers`, in screen units. What lies
/// outside it is hidden wherever it is drawn.
Rows OpenRows(std::span<const Area> covers, Vec2 screenSize);

}  // namespace Engine
