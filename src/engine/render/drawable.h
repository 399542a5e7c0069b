#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// A component that can be seen while it is live.
class Drawable : public Component {
public:
    /// Adds its meshes for one camera. Only frames that are drawn call it, so it must not change the game.
    virtual void Submit(const View& view, DrawList& list) = 0;
};

}  // namespace Engine
