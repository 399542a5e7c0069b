#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace Engine {

namespace Gl {
class Surface;
}

/// A texture on the graphics card. Its colours are multiplied by their alpha, so that filtering leaves no fringes.
struct GpuTexture {
    Gl::Handle name{Gl::Handle::Kind::Texture};
    IVec2 size{0};
    bool hasMipmaps = false;
    /// Room for every level was made at once, as for a texture that is drawn into: levels are replaced in it.
    bool fixedLevels = false;
    std::shared_ptr<Gl::Surface> surface;  ///< Where cameras draw for a render texture.
    /// A coverage texture's smaller levels, kept so that a change sends only the part of each that it touched.
    std::vector<std::vector<std::uint8_t>> coverageLevels;
    /// Changes whenever its pixels on the card do, and no two textures ever share one, so that a picture drawn with
    /// it can tell whether drawing it again would draw the same.
    std::uint64_t version = NewVersion();

    void Changed() { version = NewVersion(); }
    static std::uint64_t NewVersion();
};

namespace Gl {

/// Binds `texture` for the next draws, sending first what has changed.
GpuTexture& Bind(Texture& texture, bool repeat);
/// The version that `texture` has on the card, if it is there as it stands; otherwise one that no texture has, since
/// it will change when next bound.
std::uint64_t SentVersion(const Texture& texture);
/// Sets how the bound texture is read.
void SetSampling(Sampling sampling);
/// Sends the smaller levels of the bound texture, halving `level`, its largest.
void SendMipmaps(const GpuTexture& gpu, Picture level);

}  // namespace Gl
}  // namespace Engine
