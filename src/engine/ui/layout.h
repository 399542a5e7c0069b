#pragma once

#include "engine/ui/insets.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Sets the shown children out in rows, from the top left. Each keeps its size, and its offset counts from its place.
class Layout : public Widget {
public:
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

    /// Done whenever a child appears, and at the end of every frame.
    void Arrange();

private:
    void BindWidget(Binder& settings) override;

    int columns = 1;  ///< 0 puts all in one row.
    Vec2 spacing{0};
    Insets padding;
    Vec2 align{0.5f};
    bool fit = false;  ///< Takes the length that the children need: the width of a row, else the height.
};

}  // namespace Engine
