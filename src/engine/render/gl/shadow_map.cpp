#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/scene_shaders.h"
#include "engine/render/gl/state.h"

namespace Engine::Gl {
namespace {

/// Texels to spare around the casters' boxes, for rounding.
constexpr int kSpare = 2;
/// The casters' depths are pushed away from the sun by this much of their slope and of the depth's smallest step,
/// so that a surface does not shade itself.
constexpr float kOffsetSlope = 1.5f;
constexpr float kOffsetUnits = 8;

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

ShadowMap::ShadowMap(bool software) {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    SetSampling({});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    if (!software) {
        program.emplace("", Shaders::kShadowVertex, Shaders::kShadowFragment);
        return;
    }
    // Cleared once on the card, so that main memory only ever holds the casters' part of the map.
    raster.emplace();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    written = {};
}

void ShadowMap::Draw(const DrawList& list, FrameStatistics& statistics) {
    // Casters near the camera cover a part of the map, and clearing all of it cost more than drawing them. Only their
    // part is cleared and drawn, with what the last draw wrote, so that everything else keeps the far depth.
    const Mat4 worldToSun = list.SunView().WorldToClip();
    const PixelRegion covered = Covered(list.Casters(), worldToSun);
    const PixelRegion drawn = written.IsEmpty()
                                  ? covered
                                  : PixelRegion{glm::min(covered.min, written.min), glm::max(covered.max, written.max)};
    written = covered;
    for (const DrawItem& caster : list.Casters()) {
        const auto triangles = static_cast<int>(caster.mesh->Geometry().indices.size() / 3);
        statistics.shadowTriangles += triangles;
        statistics[Pass::Shadows].triangles += triangles;
        ++statistics.draws;
    }
    if (raster) {
        raster->Begin(kShadowMapSize, drawn);
        // The faces that wind as `SetWinding` makes the front ones.
        for (const DrawItem& caster : list.Casters()) {
            raster->Draw(caster.mesh->Geometry(), worldToSun * caster.matrix,
                         glm::determinant(Mat3(caster.matrix)) >= 0, kOffsetSlope, kOffsetUnits);
        }
        unsent = !drawn.IsEmpty();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_SCISSOR_TEST);
    SetScissor(drawn);
    glDisable(GL_BLEND);
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glEnable(test);
    glPolygonOffset(kOffsetSlope, kOffsetUnits);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    program->Use();
    for (const DrawItem& caster : list.Casters()) {
        SetWinding(caster.matrix);
        program->SetItem(worldToSun * caster.matrix);
        Gl::Draw(*caster.mesh);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Send() {
    if (!unsent) return;
    unsent = false;
    const PixelRegion region = raster->Region();
    const IVec2 extent = region.Size();
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.min.x, region.min.y, extent.x, extent.y, GL_DEPTH_COMPONENT,
                    GL_UNSIGNED_SHORT, raster->Depths().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

}  // namespace Engine::Gl
