#pragma once

#include <optional>

#include "engine/render/depth_raster.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/statistics.h"

namespace Engine::Gl {

/// How deep the casters lie as the sun sees them. It stays bound to its texture unit.
class ShadowMap {
public:
    /// `software` draws the map in main memory and sends it to the card: a software rasteriser would draw the few
    /// tiles that the casters fall in on as few of its threads, while the frame's reading waits for them.
    explicit ShadowMap(bool software);

    void Draw(const DrawList& list, FrameStatistics& statistics);
    /// Sends what was drawn in main memory, if anything. The driver waits for every draw that reads the map before
    /// it changes, so this comes once the frame before is finished.
    void Send();

private:
    std::optional<Program> program;     ///< On the card.
    std::optional<DepthRaster> raster;  ///< In main memory.
    bool unsent = false;
    /// What the last draw wrote. Every texel outside it holds the far depth; at first, on the card, nothing does.
    PixelRegion written{IVec2(0), IVec2(kShadowMapSize)};
    Handle depth{Handle::Kind::Texture};
    Handle framebuffer{Handle::Kind::Framebuffer};
};

}  // namespace Engine::Gl
