#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// Colour, depth and stencil for cameras to draw into.
class Surface {
public:
    /// `forWindow` lays the picture out as a window's, and reads it so, where the card can.
    Surface(IVec2 size, bool multisampled, bool forWindow = false);

    IVec2 Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }
    /// Binds what has been drawn as a texture.
    void BindPicture() const;
    /// Reads what has been drawn, in the order of `Layout`, from the top row down where `ReadsFromTheTop`.
    void ReadPicture(std::vector<Color32>& pixels) const;
    /// Reads the rows of the picture from `from` to before `to`, counted as they lie in memory, into their place.
    void ReadRows(Color32* pixels, int from, int to) const;
    /// How the picture's channels lie in memory: blue first where the card can draw so, as a window's do, which lets
    /// the driver copy the picture to a window as it is.
    GLenum Layout() const { return layout; }
    /// Whether the picture is read from the top row down, as a window keeps it.
    bool ReadsFromTheTop() const { return fromTheTop; }

private:
    IVec2 size;
    bool multisampled;
    GLenum layout;
    bool fromTheTop;
    Handle picture{Handle::Kind::Texture};
    Handle pictureFramebuffer{Handle::Kind::Framebuffer};
    Handle samples{Handle::Kind::Renderbuffer};
    Handle depth{Handle::Kind::Renderbuffer};
    Handle framebuffer{Handle::Kind::Framebuffer};
};

/// Copies finished surfaces to where they are shown, filtering the edges of those that are not multisampled. The filter
/// runs on the job threads, in main memory: the software rasteriser runs every line of a program for a block of pixels
/// of which any needs it, and took five times as long.
class Presenter {
public:
    /// `shrinkInMemory` makes the mipmaps of a texture that it draws into here rather than on the card, for a software
    /// rasteriser, which would take a pass and a wait for each level.
    Presenter(bool multisampled, bool shrinkInMemory) : multisampled(multisampled), shrinkInMemory(shrinkInMemory) {}

    /// Copies a multisampled surface, only the pixels of `only` where one is given, and leaves the rest of
    /// `framebuffer` as it is. Filtered frames go to the window through `FrameShower`.
    void Present(const Surface& surface, GLuint framebuffer, IVec2 origin, std::optional<PixelRegion> only = {});
    void Present(const Surface& surface, Texture& target);

private:
    bool multisampled;
    bool shrinkInMemory;
    std::optional<Program> copy;  ///< For a multisampled surface.
    Handle textureFramebuffer{Handle::Kind::Framebuffer};
};

}  // namespace Engine::Gl
