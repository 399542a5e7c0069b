#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/statistics.h"

namespace Engine::Gl {

/// How deep the casters lie as the sun sees them. It stays bound to its texture unit.
class ShadowMap {
public:
    ShadowMap();

    void Draw(const DrawList& list, FrameStatistics& statistics);

private:
    Program program;
    /// What the last draw wrote. Every texel outside it holds the far depth; at first, nothing does.
    PixelRegion written{IVec2(0), IVec2(kShadowMapSize)};
    Handle depth{Handle::Kind::Texture};
    Handle framebuffer{Handle::Kind::Framebuffer};
};

}  // namespace Engine::Gl
