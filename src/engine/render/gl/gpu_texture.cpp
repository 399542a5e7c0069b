#include "engine/render/gl/gpu_texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/render/gl/mipmaps.h"

namespace Engine::Gl {
namespace {

Color32 Premultiplied(Color32 color) {
    // The channel times the alpha over 255, rounded, without a division: it had taken near a millisecond for each of
    // the interface's largest pictures.
    const auto scaled = [&](unsigned channel) {
        const unsigned product = channel * color.a + 128;
        return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// The region's pixels multiplied by their alpha; clear where the texture has none in main memory.
Picture Premultiply(const Picture& picture, PixelRegion region) {
    const IVec2 size = region.Size();
    Picture block(size, Pack(kClear));
    for (int y = 0; y < size.y && !picture.pixels.empty(); ++y) {
        const Color32* row = &picture.At(region.min.x, region.min.y + y);
        std::transform(row, row + size.x, &block.At(0, y), Premultiplied);
    }
    return block;
}

/// The bytes of `region`, row by row.
std::vector<std::uint8_t> CoverageOf(const CoverageTexture& texture, PixelRegion region) {
    const IVec2 size = region.Size();
    std::vector<std::uint8_t> block(static_cast<std::size_t>(size.x * size.y));
    const std::span<const std::uint8_t> all = texture.Coverage();
    for (int y = 0; y < size.y; ++y) {
        const auto from = static_cast<std::size_t>((region.min.y + y) * texture.Size().x + region.min.x);
        std::copy_n(&all[from], size.x, &block[static_cast<std::size_t>(y * size.x)]);
    }
    return block;
}

/// Level `index` of `gpu`'s coverage and its size; 0 is the texture's own.
struct CoverageLevel {
    const std::uint8_t* bytes;
    IVec2 size;
};

/// Halves `above` into `below` inside `block`, as `HalveForMipmap` halves a picture of white, whose every channel is
/// the coverage.
void HalveCoverage(CoverageLevel above, std::uint8_t* below, IVec2 belowSize, PixelRegion block) {
    const IVec2 step = glm::min(above.size, IVec2(2));
    const int count = step.x * step.y;
    for (int y = block.min.y; y < block.max.y; ++y) {
        for (int x = block.min.x; x < block.max.x; ++x) {
            int sum = 0;
            for (int dy = 0; dy < step.y; ++dy) {
                for (int dx = 0; dx < step.x; ++dx)
                    sum += above.bytes[(y * step.y + dy) * above.size.x + x * step.x + dx];
            }
            below[y * belowSize.x + x] = static_cast<std::uint8_t>((sum + count / 2) / count);
        }
    }
}

/// Makes and sends the smaller levels where `changed` touched them, or all of them where the texture is new to the
/// card. The driver's own making of levels cost 3 ms for each glyph added to a page of the world's labels, and
/// 40 ms the first time.
void SendCoverageMipmaps(const CoverageTexture& texture, GpuTexture& gpu, PixelRegion changed, bool sized) {
    std::vector<std::vector<std::uint8_t>>& levels = gpu.coverageLevels;
    if (sized || levels.empty()) {
        levels.clear();
        changed = {IVec2(0), texture.Size()};
    }
    CoverageLevel above{texture.Coverage().data(), texture.Size()};
    std::vector<std::uint8_t> block;
    for (std::size_t index = 1; above.size != IVec2(1); ++index) {
        const IVec2 size = glm::max(above.size / 2, IVec2(1));
        const bool made = index <= levels.size();
        if (!made) levels.emplace_back(static_cast<std::size_t>(size.x * size.y));
        std::vector<std::uint8_t>& level = levels[index - 1];
        // A pixel below takes the two by two above it, or the one where the level above is a pixel across.
        const IVec2 step = glm::min(above.size, IVec2(2));
        changed = {changed.min / step, glm::min((changed.max + step - 1) / step, size)};
        HalveCoverage(above, level.data(), size, changed);
        const auto level32 = static_cast<GLint>(index);
        if (!made) {
            glTexImage2D(GL_TEXTURE_2D, level32, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, level.data());
        } else {
            const IVec2 part = changed.Size();
            block.resize(static_cast<std::size_t>(part.x * part.y));
            for (int y = 0; y < part.y; ++y) {
                const auto from = level.begin() + (changed.min.y + y) * size.x + changed.min.x;
                std::copy_n(from, part.x, block.begin() + y * part.x);
            }
            glTexSubImage2D(GL_TEXTURE_2D, level32, changed.min.x, changed.min.y, part.x, part.y, GL_RED,
                            GL_UNSIGNED_BYTE, block.data());
        }
        above = {level.data(), size};
    }
}

int LevelsOf(IVec2 size) {
    return 1 + static_cast<int>(std::floor(std::log2(static_cast<float>(std::max(size.x, size.y)))));
}

/// Sends what changed of a colour texture, multiplied by its alpha.
void SendColor(Texture& texture, GpuTexture& gpu, PixelRegion changed, bool sized) {
    if (sized && texture.sampling.mipmaps) {
        // Room for every level at once keeps the levels drawn or sent later from each taking room of their own.
        glTexStorage2D(GL_TEXTURE_2D, LevelsOf(gpu.size), GL_RGBA8, gpu.size.x, gpu.size.y);
        gpu.fixedLevels = true;
    } else if (sized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.size.x, gpu.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    Picture block = Premultiply(texture.Pixels(), changed);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.min.x, changed.min.y, block.size.x, block.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, block.pixels.data());
    // One still to be drawn into starts clear at every level: the driver took a millisecond to work that out.
    gpu.hasMipmaps = texture.sampling.mipmaps && changed.Size() == gpu.size;
    if (gpu.hasMipmaps) SendMipmaps(gpu, std::move(block));
    // A picture read from a file need not be kept twice. One that is asked for again stays in main memory.
    texture.ReleasePixels();
}

/// Sends what changed of a coverage texture, which reads as white of that alpha, already multiplied.
void SendCoverage(const CoverageTexture& texture, GpuTexture& gpu, PixelRegion changed, bool sized) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, gpu.size.x, gpu.size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    const std::vector<std::uint8_t> block = CoverageOf(texture, changed);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.min.x, changed.min.y, changed.Size().x, changed.Size().y, GL_RED,
                    GL_UNSIGNED_BYTE, block.data());
    gpu.hasMipmaps = texture.sampling.mipmaps;
    if (gpu.hasMipmaps) SendCoverageMipmaps(texture, gpu, changed, sized);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

/// The smaller levels of a whole picture are made here rather than by the driver: a software one builds a program the
/// first time that it makes them, which held up the game's first frame by a tenth of a second or more.
void SendMipmaps(const GpuTexture& gpu, Picture level) {
    for (GLint index = 1; level.size != IVec2(1); ++index) {
        level = HalveForMipmap(level);
        if (gpu.fixedLevels) {
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.size.x, level.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            level.pixels.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
        }
    }
}

GpuTexture& Bind(Texture& texture, bool repeat) {
    // Levels made all at once keep their size: another size needs another texture.
    const bool resized = texture.gpu && texture.gpu->fixedLevels && texture.gpu->size != texture.Size();
    if (!texture.gpu || texture.gpu->name.IsStale() || resized) texture.gpu = std::make_shared<GpuTexture>();
    GpuTexture& gpu = *texture.gpu;
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    PixelRegion changed = texture.TakeChanges();
    const bool sized = gpu.size != texture.Size();
    if (sized) changed = {IVec2(0), gpu.size = texture.Size()};
    if (!changed.IsEmpty()) {
        gpu.Changed();
        if (const auto* coverage = dynamic_cast<const CoverageTexture*>(&texture)) {
            SendCoverage(*coverage, gpu, changed, sized);
        } else {
            SendColor(texture, gpu, changed, sized);
        }
    }
    if (texture.sampling.mipmaps && !gpu.hasMipmaps) {
        gpu.Changed();
        glGenerateMipmap(GL_TEXTURE_2D);
        gpu.hasMipmaps = true;
    }
    SetSampling({repeat, texture.sampling.smooth, texture.sampling.mipmaps, texture.sampling.nearestMipmap});
    return gpu;
}

std::uint64_t SentVersion(const Texture& texture) {
    const GpuTexture* gpu = texture.gpu.get();
    const bool sent = gpu && !gpu->name.IsStale() && gpu->size == texture.Size() && !texture.HasChanges() &&
                      (gpu->hasMipmaps || !texture.sampling.mipmaps);
    return sent ? gpu->version : GpuTexture::NewVersion();
}

void SetSampling(Sampling sampling) {
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint shrunk = sampling.nearestMipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? shrunk : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine::Gl

std::uint64_t Engine::GpuTexture::NewVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
