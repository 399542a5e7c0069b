#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/scene_pass.h"
#include "engine/render/overlay.h"

namespace Engine {

/// What a camera paints opaque under its `cover`, kept in the screen's picture from one frame to the next while the
/// camera would paint it the same and nothing else has painted there since but the overlay: those pixels are then left
/// out of its drawing, but where its drawing or the overlay over them changed. The climb's drawing pad lies over a
/// third of the screen, and drawing its paper every frame had cost the climb's median 0.12 ms; its hint moves over it.
class KeptCover {
public:
    /// Of the pixels that a camera paints whole as `drawing`, those that it may leave as the frame before left them,
    /// in up to four parts: all while it would paint them the same and nothing but the overlay painted there, where
    /// the overlay changed nothing (`overlayChanges`, if it can tell where it paints otherwise than the frame before);
    /// all but where that changed, if it can tell where; else none. Either way it takes note of the pixels as painted
    /// so, if `drawing` can tell.
    std::vector<PixelRegion> Keeps(PixelRegion pixels, std::optional<Gl::ScenePass::Drawing> drawing,
                                   std::optional<PixelRegion> overlayChanges);
    /// Something else painted `region` of the screen's picture, or may have.
    void Painted(PixelRegion region);
    /// The same for every triangle that `overlay` paints into a picture of `size` pixels: where they fall on the kept
    /// pixels, what they painted there stands until the overlay changes there.
    void Painted(const Overlay& overlay, IVec2 size);
    /// Where the overlay is to leave the screen's picture as it is this frame, if anywhere: the kept pixels but for a
    /// part of them painted afresh, where its last drawing still stands on them.
    struct Standing {
        PixelRegion pixels;
        PixelRegion afresh;
    };
    std::optional<Standing> OverlayStands() const;
    /// Whatever the screen's picture holds is to be painted afresh.
    void Forget() { kept.reset(); }
    /// The pixels that the next frame may keep, if any.
    PixelRegion Keeping() const { return kept ? kept->pixels : PixelRegion{}; }
    /// Whether this frame left them all as the frame before left them, with nothing painted over them since.
    bool LeftAsTheyWere() const { return kept && keptNow.size() == 1 && keptNow.front() == kept->pixels; }
    /// What no camera painted in a frame is not kept into the next.
    void BeginFrame() {
        painted = false;
        keptNow.clear();
    }
    void EndFrame();

private:
    struct Kept {
        PixelRegion pixels;
        Gl::ScenePass::Drawing drawing;
    };
    std::optional<Kept> kept;
    bool painted = false;              ///< Whether a camera took note of its pixels this frame.
    std::vector<PixelRegion> keptNow;  ///< The pixels taken note of last that this frame kept.
    PixelRegion keptFrom;              ///< The pixels taken note of last.
    PixelRegion afresh;                ///< Of those, the part that this frame paints afresh.
    bool overlayOver = false;          ///< Whether the overlay's last drawing stands on the kept pixels.
};

}  // namespace Engine
