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
    /// Adds what `draw` draws with `brush` as one picture, shown moved by `pose`, on the screen, and faded by `alpha`.
    /// The picture is drawn `largest` times as large, the most that `pose` ever scales it by, so that it is only ever
    /// shrunk. The group fades as one, and the rasteriser reads one picture rather than each layer of it. It is made
    /// again where the drawing changed. False, with nothing added, in the first frame, where it is too large for
    /// one or shows too few layers to pay, and from the second frame running whose drawing changed: made again each
    /// frame, the picture would cost more than what it shows.
    bool DrawPosed(const Brush& brush, const Mat4& pose, float largest, float alpha,
                   const std::function<void(const Brush&)>& draw);
    /// Lets the picture go, and starts afresh.
    void Release();

private:
    /// Shows `last` as its picture, at `at` on the screen. False where it is too large for one.
    bool ShowPicture(const Brush& brush, Vec2 at);

    Overlay drawn, last;  ///< What this frame and the one before drew, in the content's own place.
    Overlay shown;        ///< `last`, moved into its picture.
    RenderTexturePtr picture;
    int framesPosed = 0;
    int changesRunning = 0;  ///< Frames in a row whose posed drawing changed.
    bool posedDirectly = false;
};

}  // namespace Engine
