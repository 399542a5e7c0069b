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

    /// `viewport` is where a screen of `screenSize` units lies in the framebuffer.
    void Draw(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport, FrameStatistics& statistics);

private:
    const Program& ProgramFor(bool textured);

    GpuMesh mesh;
    std::array<std::optional<Program>, 2> programs;
};

}  // namespace Engine::Gl
