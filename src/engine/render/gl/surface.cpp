#include "engine/render/gl/surface.h"

#include <string>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/mipmaps.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/state.h"

namespace Engine::Gl {
namespace {

constexpr int kSamples = 4;

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void AttachPicture(GLuint texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

Surface::Surface(IVec2 size, bool multisampled) : size(size), multisampled(multisampled) {
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling({});
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer);
    AttachPicture(picture);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (multisampled) {
        AttachStorage(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    } else {
        AttachPicture(picture);
    }
    // The stencil costs no room beside the depth, and marks what part of a mesh was drawn in which of two passes.
    AttachStorage(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, multisampled ? kSamples : 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::BindPicture() const {
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, picture);
}

void Presenter::Present(const Surface& surface, GLuint framebuffer, IVec2 origin, std::optional<PixelRegion> only) {
    if (!program) {
        const std::string filter = std::string(Shaders::kEdgeTest) + Shaders::kEdgeFilter;
        program.emplace(Shaders::kScreen, Shaders::kPresentVertex, multisampled ? Shaders::kCopy : filter);
    }
    for (const GLenum test : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    surface.BindPicture();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint stencilBits = 0;
    if (!multisampled) glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits > 0) {
        // Cleared whole, with its depth, which nothing reads: the driver then fills the tiles as it begins them,
        // where a clear of the stencil alone or of a part reads and writes every pixel, as dear as a copy.
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        glClearStencil(1);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (only) {
        glEnable(GL_SCISSOR_TEST);
        SetScissor({origin + only->min, origin + only->max});
    }
    glViewport(origin.x, origin.y, surface.Size().x, surface.Size().y);
    const Vec4 setting(1.0f / Vec2(surface.Size()), static_cast<float>(kLongestStair), 0);
    if (stencilBits > 0) {
        // A software rasteriser runs every line of a program for a block of pixels of which any needs it: the
        // pixels that lie on no edge are copied first, and the filter runs only where they left a mark.
        if (!edgeFree) {
            edgeFree.emplace(Shaders::kScreen, Shaders::kPresentVertex,
                             std::string(Shaders::kEdgeTest) + Shaders::kEdgeFree);
        }
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 0, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
        edgeFree->Use();
        edgeFree->SetPass(setting);
        DrawScreen();
        glStencilFunc(GL_EQUAL, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    program->Use();
    program->SetPass(setting);
    DrawScreen();
    glDisable(GL_STENCIL_TEST);
}

void Presenter::Present(const Surface& surface, Texture& target) {
    GpuTexture& gpu = Bind(target, false);
    gpu.hasMipmaps = false;
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    AttachPicture(gpu.name);
    Present(surface, textureFramebuffer, IVec2(0));
    if (!target.sampling.mipmaps || !shrinkInMemory) return;

    Picture level(target.Size());
    glReadPixels(0, 0, level.size.x, level.size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    SendMipmaps(gpu, std::move(level));
    gpu.hasMipmaps = true;
}

}  // namespace Engine::Gl
