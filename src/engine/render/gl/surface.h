#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// How the stairs are taken out of edges.
enum class Smoothing {
    Multisample,  ///< The best, and nearly free on a graphics card.
    EdgeFilter,   ///< One pass over the finished picture, for drawing in software.
};

/// Colour and depth for cameras to draw into.
class Surface {
public:
    Surface(IVec2 size, Smoothing smoothing);

    IVec2 Size() const { return size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    /// Binds what has been drawn as a texture.
    void BindPicture() const;

private:
    IVec2 size;
    Smoothing smoothing;
    Handle picture{Handle::Kind::Texture};
    Handle pictureFramebuffer{Handle::Kind::Framebuffer};
    Handle samples{Handle::Kind::Renderbuffer};
    Handle depth{Handle::Kind::Renderbuffer};
    Handle framebuffer{Handle::Kind::Framebuffer};
};

/// Copies finished surfaces to where they are shown, with smooth edges.
class Presenter {
public:
    explicit Presenter(Smoothing smoothing) : smoothing(smoothing) {}

    void Present(const Surface& surface, GLuint framebuffer, IVec2 origin);
    void Present(const Surface& surface, Texture& target);

private:
    Smoothing smoothing;
    std::optional<Program> program;
    Handle textureFramebuffer{Handle::Kind::Framebuffer};
};

}  // namespace Engine::Gl
