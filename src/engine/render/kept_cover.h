#pragma once

#include <optional>

#include "engine/render/gl/scene_pass.h"
#include "engine/render/overlay.h"

namespace Engine {

/// What a camera paints opaque under its `cover`, kept in the screen's picture from one frame to the next while the
/// camera would paint it the same and nothing else has painted there since: those pixels are then left out of its
/// drawing. The climb's drawing pad lies over a third of the screen, and drawing its paper every frame had cost the
/// climb's median 0.12 ms.
class KeptCover {
public:
    /// Whether the camera that paints `pixels` whole as `drawing` may leave them as the frame before left them. Either
    /// way it takes note of them as painted so, if `drawing` can tell.
    bool Keeps(PixelRegion pixels, std::optional<Gl::ScenePass::Drawing> drawing);
    /// Something else painted `region` of the screen's picture, or may have.
    void Painted(PixelRegion region);
    /// The same for every triangle that `overlay` paints into a picture of `size` pixels.
    void Painted(const Overlay& overlay, IVec2 size);
    /// Whatever the screen's picture holds is to be painted afresh.
    void Forget() { kept.reset(); }
    /// The pixels that the next frame may keep, if any.
    PixelRegion Keeping() const { return kept ? kept->pixels : PixelRegion{}; }
    /// Whether this frame left them as the frame before left them, with nothing painted over them since.
    bool LeftAsTheyWere() const { return kept && keptNow; }
    /// What no camera painted in a frame is not kept into the next.
    void BeginFrame() {
        painted = false;
        keptNow = false;
    }
    void EndFrame();

private:
    struct Kept {
        PixelRegion pixels;
        Gl::ScenePass::Drawing drawing;
    };
    std::optional<Kept> kept;
    bool painted = false;  ///< Whether a camera took note of its pixels this frame.
    bool keptNow = false;  ///< Whether the pixels taken note of last were kept this frame.
};

}  // namespace Engine
