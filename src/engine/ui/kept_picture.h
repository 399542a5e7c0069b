#pragma once

#include <functional>

#include "engine/ui/brush.h"

namespace Engine {

/// What a scrolling list draws, kept as one picture for as long as only its place changes. Drawn afresh each frame,
/// a shop's cards and their pictures had cost the rasteriser more than the scene above them.
class KeptPicture {
public:
    /// Adds to `brush.overlay` what `draw` draws with `brush`, about `area` in its own units: as it is in a frame that
    /// changed it, and otherwise as the picture of it, put on whole pixels.
    void Draw(const Brush& brush, Area area, const std::function<void(const Brush&)>& draw);

private:
    /// Shows `last` as its picture, at `at` on the screen. False where it is too large for one.
    bool ShowPicture(const Brush& brush, Vec2 at);

    Overlay drawn, last;  ///< What this frame and the one before drew, in the content's own place.
    Overlay shown;        ///< `last`, moved into its picture.
    RenderTexturePtr picture;
};

}  // namespace Engine
