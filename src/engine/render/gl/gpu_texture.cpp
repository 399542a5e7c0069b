#include "engine/render/gl/gpu_texture.h"

#include <vector>

namespace Engine::Gl {
namespace {

Color32 Premultiplied(Color32 color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

void Send(const Picture& picture, PixelRegion region) {
    const IVec2 size = region.Size();
    Picture block(size, Pack(kClear));
    for (int y = 0; y < size.y && !picture.pixels.empty(); ++y) {
        const Color32* row = &picture.At(region.min.x, region.min.y + y);
        std::transform(row, row + size.x, &block.At(0, y), Premultiplied);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.min.x, region.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    block.pixels.data());
}

}  // namespace

GpuTexture& Bind(Texture& texture, bool repeat) {
    if (!texture.gpu || texture.gpu->name.IsStale()) texture.gpu = std::make_shared<GpuTexture>();
    GpuTexture& gpu = *texture.gpu;
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    PixelRegion changed = texture.TakeChanges();
    if (gpu.size != texture.Size()) {
        gpu.size = texture.Size();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.size.x, gpu.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        changed = {IVec2(0), gpu.size};
    }
    if (!changed.IsEmpty()) {
        Send(texture.Pixels(), changed);
        gpu.hasMipmaps = false;
    }
    if (texture.sampling.mipmaps && !gpu.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        gpu.hasMipmaps = true;
    }
    SetSampling({repeat, texture.sampling.smooth, texture.sampling.mipmaps});
    return gpu;
}

void SetSampling(Sampling sampling) {
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine::Gl
