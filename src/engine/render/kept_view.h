#pragma once

#include <optional>

#include "engine/render/gl/scene_pass.h"

namespace Engine {

/// What the screen's one camera painted in the frame before, which the screen's picture still holds, so that a frame
/// is drawn afresh only where it changed. In a garage, a market or a workshop the camera stands still and only a
/// model turns or a tool moves: their scenes had been drawn whole every frame.
class KeptView {
public:
    /// Of `all` that the camera is to draw into `target`, the part that it must draw afresh: all of it but where the
    /// frame before painted the same, given that `elsewhere` changed too, or anything may have where there is none.
    /// Takes note of what it draws.
    PixelRegion ToDraw(const View& view, const Environment& environment, const DrawList& list,
                       const Gl::SceneTarget& target, std::optional<PixelRegion> elsewhere, PixelRegion all);
    /// The screen's picture may no longer hold what was noted.
    void Forget() { last.reset(); }

private:
    std::optional<Gl::ScenePass::Drawing> last;
};

}  // namespace Engine
