/*
 * Makes the buffers that cameras draw into, and carries the finished picture to a framebuffer, a
 * texture or main memory. A multisampled surface draws into renderbuffers and has to be resolved
 * into its picture by `BindPicture` before that picture is sampled or read; any other draws
 * straight into the picture. `Presenter` draws the first kind with a copying program, and filters
 * the second in main memory on its way to a texture.
 */
#include "engine/render/gl/surface.h"

#include <GLES2/gl2ext.h>

#include <cstring>
#include <string>

#include "engine/render/edge_filter.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/mipmaps.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/state.h"

namespace Engine::Gl {
namespace {

// Colour and depth must share this count, or the framebuffer is incomplete.
constexpr int kSamples = 4;

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void AttachPicture(GLuint texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// Without a current context `glGetString` gives null, and the answer is no.
bool Has(const char* extension) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, extension);
}

}  // namespace

Surface::Surface(IVec2 size, bool multisampled, bool forWindow)
    : size(size),
      multisampled(multisampled),
      layout(forWindow && !multisampled && Has("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA),
      fromTheTop(forWindow && !multisampled && Has("GL_ANGLE_pack_reverse_row_order")) {
    glBindTexture(GL_TEXTURE_2D, picture);
    if (layout == GL_BGRA_EXT) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    SetSampling({});
    // This framebuffer holds the picture itself for both kinds of surface: `BindPicture` resolves
    // into it and `ReadRows` reads from it.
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
    // Clearing obeys the scissor, so a rectangle left from earlier drawing would leave the rest
    // undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::BindPicture() const {
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer);
        // Resolving needs equal rectangles on both sides. The scissor test cuts a blit too, so it
        // must be off here.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, picture);
}

void Surface::ReadPicture(std::vector<Color32>& pixels) const {
    pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    ReadRows(pixels.data(), 0, size.y);
}

void Surface::ReadRows(Color32* pixels, int from, int to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer);
    if (fromTheTop) glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_TRUE);
    // `pixels` is the start of the whole picture, not of these rows. From the top, rows 10 to 30
    // of 100 are read from y = 70 and turned over, so that row 10 comes first.
    glReadPixels(0, fromTheTop ? size.y - to : from, size.x, to - from, layout, GL_UNSIGNED_BYTE,
                 pixels + static_cast<std::ptrdiff_t>(from) * size.x);
    // Put back, or later reads would come out upside down as well.
    if (fromTheTop) glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_FALSE);
}

void Presenter::Present(const Surface& surface, GLuint framebuffer, IVec2 origin, std::optional<PixelRegion> only) {
    for (const GLenum test : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    if (!copy) copy.emplace(Shaders::kScreen, Shaders::kPresentVertex, Shaders::kCopy);
    surface.BindPicture();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Only after `BindPicture`, whose resolve this would cut. `only` counts from the surface's
    // corner, so an `origin` of (100, 50) moves its (10, 10) to (110, 60).
    if (only) {
        glEnable(GL_SCISSOR_TEST);
        SetScissor({origin + only->min, origin + only->max});
    }
    const IVec2 size = surface.Size();
    glViewport(origin.x, origin.y, size.x, size.y);
    copy->Use();
    DrawScreen();
}

void Presenter::Present(const Surface& surface, Texture& target) {
    GpuTexture& gpu = Bind(target, false);
    gpu.Changed();
    // The smaller levels still show the former picture, so the flag stays off until new ones are
    // sent.
    gpu.hasMipmaps = false;
    const bool shrinkHere = target.sampling.mipmaps && shrinkInMemory;
    Picture level;
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
        AttachPicture(gpu.name);
        Present(surface, textureFramebuffer, IVec2(0));
        if (!shrinkHere) return;
        level = Picture(target.Size());
        // `Present` has left `textureFramebuffer` bound, so this reads the copy just drawn.
        glReadPixels(0, 0, level.size.x, level.size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    } else {
        level.size = surface.Size();
        // The pixels go up again as RGBA in the same row order, so this path needs a surface that
        // was not made `forWindow`.
        surface.ReadPicture(level.pixels);
        FilterEdges(level.pixels, level.size, 0, level.size.y);
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, level.size.x, level.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
        if (!shrinkHere) return;
    }
    // After the multisampled path the surface's own picture is still bound.
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    SendMipmaps(gpu, std::move(level));
    gpu.hasMipmaps = true;
}

}  // namespace Engine::Gl
