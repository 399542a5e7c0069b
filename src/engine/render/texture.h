#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/jobs/job.h"
#include "engine/math/geometry.h"
#include "engine/render/picture.h"

namespace Engine {

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool repeat = false;   ///< Tiles beyond 0 to 1 instead of stretching its border. Materials choose for themselves.
    bool smooth = true;    ///< Blends neighbouring pixels.
    bool mipmaps = false;  ///< Stays calm when shrunk; costly for a texture that keeps changing.
    /// Reads only the mipmap nearest in size rather than blending two: a picture shrunk a little stays as sharp as
    /// it is, though one that is scaled in an animation changes its sharpness in steps.
    bool nearestMipmap = false;
};

/// A block of pixels, from `min` up to but not including `max`.
struct PixelRegion {
    IVec2 min{0};
    IVec2 max{0};

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    IVec2 Size() const { return glm::max(max - min, 0); }
    /// The pixels under `share`, which runs from 0 to 1 across this region.
    PixelRegion Part(Area share) const;
    /// The pixels that both hold.
    PixelRegion Meet(PixelRegion other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The least region that holds both; an empty one adds nothing.
    PixelRegion Joined(PixelRegion other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const PixelRegion&) const = default;
};

/// The pixels of `whole` outside `hole`, in up to four regions that share none: above and below it from side to side,
/// and on either side of it.
std::vector<PixelRegion> Around(PixelRegion whole, PixelRegion hole);

class Data;
struct GpuTexture;
struct TextureOpacity;

/// A picture that can be drawn. It reaches the graphics card when first drawn, so logic needs no display.
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = {});
    /// A picture file, whose pixels are read when first needed, and let go once the graphics card has them: main
    /// memory keeps them only if they are asked for again, such as for painting.
    Texture(std::filesystem::path file, Sampling sampling);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    IVec2 Size() const { return size; }
    /// The pixels in main memory; read again from the file if the graphics card alone had them.
    const Picture& Pixels() const;
    /// The pixels, to change any of them before the next frame is drawn.
    Picture& Edit() { return Edit({IVec2(0), size}); }
    /// The pixels, to change those of `region`, which alone are sent again.
    Picture& Edit(PixelRegion region);
    /// Replaces the pixels, and with them the size.
    void Set(Picture replacement);
    /// What has changed since the last call. For the renderer.
    PixelRegion TakeChanges();
    /// Whether anything has changed since then.
    bool HasChanges() const { return !changed.IsEmpty(); }
    /// Lets main memory go of the pixels of an unedited picture file, which the graphics card now has. For the
    /// renderer.
    void ReleasePixels();
    /// Reads a picture file's pixels, if main memory has none yet, on a job thread, and then hands them to `then`
    /// there: for pictures about to be drawn for the first time, so that they are read side by side rather than one
    /// after another as they are drawn. What reads the pixels waits for it, as `opacity` must.
    void ReadAhead(std::function<void(const Picture&)> then);
    /// Waits for the reading ahead, if one is under way.
    void AwaitReading() const;

    Sampling sampling;
    std::shared_ptr<GpuTexture> gpu;          ///< The renderer's copy.
    std::shared_ptr<TextureOpacity> opacity;  ///< Where the interface found it opaque; dropped when pixels change.

protected:
    explicit Texture(IVec2 size) : size(size) {}
    /// Marks `region` to be sent again.
    void MarkChanged(PixelRegion region);

private:
    IVec2 size;
    mutable Picture picture;
    PixelRegion changed;
    std::filesystem::path source;  ///< The file, while the pixels are still those of it.
    mutable Job reading;           ///< Last, so that it ends before what it reads and writes.
};

/// A texture that a camera draws into. It has no pixels in main memory, and is transparent until drawn.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(IVec2 size) : Texture(glm::max(size, 1)) {}
};

/// A texture of one byte a pixel, which shows white as far as its byte says: the pages of glyphs, in a quarter of the
/// room of colour, in main memory and on the graphics card alike. Main memory keeps the bytes, which grow a few at a
/// time.
class CoverageTexture : public Texture {
public:
    CoverageTexture(IVec2 size, Sampling sampling);

    /// Row by row from the bottom.
    std::span<const std::uint8_t> Coverage() const { return coverage; }
    std::uint8_t At(IVec2 pixel) const { return coverage[static_cast<std::size_t>(pixel.y * Size().x + pixel.x)]; }
    /// The bytes, to change those of `region`, which alone are sent again.
    std::span<std::uint8_t> EditCoverage(PixelRegion region);

private:
    std::vector<std::uint8_t> coverage;
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// The baked picture of that name, such as "Market/t1001", with mipmaps. Every caller gets the same texture, so copy
/// its `Pixels()` to paint on it. Throws when there is none.
TexturePtr LoadTexture(std::string_view name);
bool TextureExists(std::string_view name);
/// Lets a setting name a picture. An empty name means none.
void Read(const Data& data, TexturePtr& texture);

}  // namespace Engine
