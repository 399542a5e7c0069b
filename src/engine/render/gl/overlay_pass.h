#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/program.h"
#include "engine/render/overlay.h"
#include "engine/render/statistics.h"

namespace Engine::Gl {

/// Blends an overlay over the bound framebuffer.
class OverlayPass {
public:
    OverlayPass();

    /// `viewport` is where a screen of `screenSize` units lies in the framebuffer. Where `marks`, each pixel's alpha is
    /// left as the share of it that the overlay leaves uncovered, so that the edge filter can tell the two apart.
    void Draw(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport, FrameStatistics& statistics,
              bool marks = false);

private:
    const Program& ProgramFor(bool textured);

    GpuMesh mesh;
    std::array<std::optional<Program>, 2> programs;
};

}  // namespace Engine::Gl
