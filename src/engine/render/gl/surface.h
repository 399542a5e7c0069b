#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// Colour, depth and stencil for cameras to draw into.
class Surface {
public:
    Surface(IVec2 size, bool multisampled);

    IVec2 Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }
    /// Binds what has been drawn as a texture.
    void BindPicture() const;

private:
    IVec2 size;
    bool multisampled;
    Handle picture{Handle::Kind::Texture};
    Handle pictureFramebuffer{Handle::Kind::Framebuffer};
    Handle samples{Handle::Kind::Renderbuffer};
    Handle depth{Handle::Kind::Renderbuffer};
    Handle framebuffer{Handle::Kind::Framebuffer};
};

/// Copies finished surfaces to where they are shown, filtering the edges of those that are not multisampled.
class Presenter {
public:
    /// How far, in pixels, the edge filter walks along a stair.
    static constexpr int kLongestStair = 20;
    /// How far from a pixel the filter reads to finish it.
    static constexpr int kReach = kLongestStair + 2;

    /// `shrinkInMemory` makes the mipmaps of a texture that it draws into here rather than on the card, for a software
    /// rasteriser, which would take a pass and a wait for each level.
    Presenter(bool multisampled, bool shrinkInMemory) : multisampled(multisampled), shrinkInMemory(shrinkInMemory) {}

    /// Copies only the pixels of `only` where one is given, and leaves the rest of `framebuffer` as it is.
    void Present(const Surface& surface, GLuint framebuffer, IVec2 origin, std::optional<PixelRegion> only = {});
    void Present(const Surface& surface, Texture& target);

private:
    bool multisampled;
    bool shrinkInMemory;
    std::optional<Program> program;
    std::optional<Program> edgeFree;  ///< Where the target has a stencil: the pass before the filter.
    Handle textureFramebuffer{Handle::Kind::Framebuffer};
};

}  // namespace Engine::Gl
