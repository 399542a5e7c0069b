#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/scene_shaders.h"
#include "engine/render/gl/state.h"

namespace Engine::Gl {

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
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glEnable(test);
    glPolygonOffset(1.5f, 8);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    program.Use();
    const Mat4 worldToSun = list.SunView().WorldToClip();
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
