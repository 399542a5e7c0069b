#include "engine/render/gl/overlay_pass.h"

#include <cstddef>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/state.h"

namespace Engine::Gl {
namespace {

constexpr std::array<GpuMesh::Attribute, 3> kAttributes{{
    {2, GL_FLOAT, offsetof(OverlayVertex, position)},
    {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color)},
}};

}  // namespace

OverlayPass::OverlayPass() : mesh(kAttributes, sizeof(OverlayVertex)) {}

void OverlayPass::Draw(const Overlay& overlay, Vec2 screenSize, PixelRegion viewport, FrameStatistics& statistics,
                       bool marks) {
    if (overlay.Batches().empty()) return;
    mesh.Upload(std::as_bytes(std::span(overlay.Vertices())), overlay.Indices(), GL_STREAM_DRAW);
    SetViewport(viewport);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (marks) {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    for (const Overlay::Batch& batch : overlay.Batches()) {
        Switch(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip) SetScissor(viewport.Part({batch.clip->origin / screenSize, batch.clip->size / screenSize}));
        if (batch.texture) Bind(*batch.texture, batch.texture->sampling.repeat);
        const Program& program = ProgramFor(batch.texture != nullptr);
        program.Use();
        program.SetPass(Vec4(screenSize, 0, 0));
        const int triangles = mesh.DrawIndices(batch.firstIndex, batch.indexCount);
        statistics.triangles += triangles;
        statistics[Pass::Interface].triangles += triangles;
        ++statistics.draws;
    }
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

const Program& OverlayPass::ProgramFor(bool textured) {
    std::optional<Program>& program = programs[textured ? 1 : 0];
    if (!program)
        program.emplace(textured ? "#define TEXTURED\n" : "", Shaders::kOverlayVertex, Shaders::kOverlayFragment);
    return *program;
}

}  // namespace Engine::Gl
