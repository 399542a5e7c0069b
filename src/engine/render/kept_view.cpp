#include "engine/render/kept_view.h"

namespace Engine {

PixelRegion KeptView::ToDraw(Gl::ScenePass::Drawing drawing, std::optional<PixelRegion> elsewhere, PixelRegion all) {
    std::optional<PixelRegion> changed;
    if (last && elsewhere) changed = drawing.ChangesSince(*last);
    last = std::move(drawing);
    return changed ? changed->Joined(*elsewhere).Meet(all) : all;
}

}  // namespace Engine
