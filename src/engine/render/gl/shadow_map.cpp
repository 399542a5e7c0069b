#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/scene_shaders.h"
#include "engine/render/gl/state.h"

namespace Engine::Gl {
namespace {

/// Texels to spare around the casters' boxes, for rounding.
constexpr int kSpare = 2;

/// The texels of the map within the boxes of `casters` as `worldToSun` sees them.
PixelRegion Covered(std::span<const DrawItem> casters, const Mat4& worldToSun) {
    Bounds seen;
    for (const DrawItem& caster : casters)
        seen.Include(caster.mesh->LocalBounds().Transformed(worldToSun * caster.matrix));
    if (seen.IsEmpty()) return {};
    const auto texel = [](float clip) { return (clip * 0.5f + 0.5f) * static_cast<float>(kShadowMapSize); };
    const IVec2 min(glm::floor(Vec2(texel(seen.min.x), texel(seen.min.y))) - static_cast<float>(kSpare));
    const IVec2 max(glm::ceil(Vec2(texel(seen.max.x), texel(seen.max.y))) + static_cast<float>(kSpare));
    const PixelRegion region{glm::clamp(min, IVec2(0), IVec2(kShadowMapSize)),
                             glm::clamp(max, IVec2(0), IVec2(kShadowMapSize))};
    return region.IsEmpty() ? PixelRegion{} : region;
}

}  // namespace

ShadowMap::ShadowMap() : program("", Shaders::kShadowVertex, Shaders::kShadowFragment) {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    SetSampling({});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Draw(const DrawList& list, FrameStatistics& statistics) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // Casters near the camera cover a part of the map, and clearing all of it cost more than drawing them. Only their
    // part is cleared and drawn, with what the last draw wrote, so that everything else keeps the far depth.
    const Mat4 worldToSun = list.SunView().WorldToClip();
    const PixelRegion covered = Covered(list.Casters(), worldToSun);
    const PixelRegion drawn = written.IsEmpty()
                                  ? covered
                                  : PixelRegion{glm::min(covered.min, written.min), glm::max(covered.max, written.max)};
    written = covered;
    glEnable(GL_SCISSOR_TEST);
    SetScissor(drawn);
    glDisable(GL_BLEND);
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glEnable(test);
    glPolygonOffset(1.5f, 8);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    program.Use();
    for (const DrawItem& caster : list.Casters()) {
        SetWinding(caster.matrix);
        program.SetItem(worldToSun * caster.matrix);
        const int triangles = Gl::Draw(*caster.mesh);
        statistics.shadowTriangles += triangles;
        statistics[Pass::Shadows].triangles += triangles;
        ++statistics.draws;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Engine::Gl
