#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <vector>

#include "engine/jobs/job.h"
#include "engine/render/edge_filter.h"
#include "engine/render/gl/handle.h"
#include "engine/render/gl/surface.h"

namespace Engine::Gl {

/// Shows a software rasteriser's frames a frame late, so that the edge filter works on one while the next is drawn.
/// The rasteriser reads a picture back only once all that it was handed has been drawn: on one frame, the filter and
/// its copies waited for the whole frame, and the next frame for them. Here each frame, scene and interface, is drawn
/// whole into a surface; before the next is drawn there, it is read back and filtered on the job threads, and sent to
/// the window through a texture that nothing draws into, which the driver copies from without waiting.
class FrameShower {
public:
    /// The frame drawn into `surface` is to be shown at `origin` in the window, its rows of `seen` filtered, with
    /// bars of `bars`' colour beside it if given. Its pixels in `still`, which may stay as they are into the next
    /// frame, are the same as the frame before's where `same`.
    void Hold(const Surface& surface, IVec2 origin, PixelRegion seen, std::optional<Color> bars, PixelRegion still = {},
              bool same = false);
    /// Reads the frame held back before its surface is drawn into again.
    void Take();
    /// Begins to filter the frame taken, if it has not begun, while the next is drawn.
    void Filter();
    /// Sends the frame taken to the window.
    void Send();
    /// Shows the frame held, if any, at once.
    void Flush();

private:
    struct Held {
        const Surface* surface;
        IVec2 origin;
        PixelRegion seen;
        std::optional<Color> bars;
        PixelRegion still;
        bool same;
    };

    std::optional<Held> held;   ///< Drawn, not yet read.
    std::optional<Held> taken;  ///< Read, to be filtered and sent.
    bool filterBegun = false;
    std::vector<Color32> pixels;
    KeptEdges keptEdges;  ///< Of the part that frames keep from one to the next.
    Job filtering;
    int width = 0;                ///< Of `shown`.
    std::optional<Handle> shown;  ///< What is sent to the window passes through it, a part at a time.
    Handle shownFramebuffer{Handle::Kind::Framebuffer};
};

}  // namespace Engine::Gl
