/*
 * Compares each frame's drawing with the one noted before it and narrows the repaint to where they
 * differ.
 */
#include "engine/render/kept_view.h"

namespace Engine {

PixelRegion KeptView::ToDraw(const View& view, const Environment& environment, const DrawList& list,
                             const Gl::SceneTarget& target, std::optional<PixelRegion> elsewhere, PixelRegion all) {
    Gl::ScenePass::Drawing drawing =
        Gl::ScenePass::Drawing::Of(view, environment, list, target, last ? &*last : nullptr);
    std::optional<PixelRegion> changed;
    if (last && elsewhere) changed = drawing.ChangesSince(*last);
    // Replaced only after the comparison above, which needs the earlier drawing.
    last = std::move(drawing);
    return changed ? changed->Joined(*elsewhere).Meet(all) : all;
}

}  // namespace Engine
