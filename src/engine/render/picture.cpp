/*
 * Reads picture files and writes PNG through stb, and turns the rows over on the way, since
 * pictures here keep their bottom row first. Failures are thrown as exceptions that name the file.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kChannels = 4;

/// Files hold their rows from the top down.
void FlipRows(Picture& picture) {
    // The middle row of an odd height stays: with 5 rows, 0 swaps with 4 and 1 with 3.
    for (int low = 0, high = picture.size.y - 1; low < high; ++low, --high) {
        std::swap_ranges(&picture.At(0, low), &picture.At(0, low) + picture.size.x, &picture.At(0, high));
    }
}

}  // namespace

// The pixels are counted from the member `size`, whose negative sides have become 0, not from the
// parameter.
Picture::Picture(IVec2 size, Color32 fill)
    : size(glm::max(size, 0)), pixels(static_cast<std::size_t>(this->size.x) * this->size.y, fill) {}

Picture ReadPng(const std::filesystem::path& file) {
    IVec2 size{0};
    // Four channels are asked for whatever the file holds, so that the bytes match the copy below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &size.x, &size.y, nullptr, kChannels),
                                                          stbi_image_free);
    if (!bytes) throw std::runtime_error("cannot read the picture " + file.string() + ": " + stbi_failure_reason());
    Picture picture(size);
    std::memcpy(static_cast<void*>(picture.pixels.data()), bytes.get(), picture.pixels.size() * kChannels);
    FlipRows(picture);
    return picture;
}

IVec2 ReadPngSize(const std::filesystem::path& file) {
    IVec2 size{0};
    if (stbi_info(file.c_str(), &size.x, &size.y, nullptr) == 0) {
        throw std::runtime_error("cannot read the picture " + file.string() + ": " + stbi_failure_reason());
    }
    return size;
}

void WritePng(const std::filesystem::path& file, const Picture& picture) {
    Picture flipped = picture;
    FlipRows(flipped);
    std::ofstream out(file, std::ios::binary);
    // stb takes a plain function, so the stream travels through the `void*` instead of a capture.
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        stbi_write_png_to_func(write, &out, flipped.size.x, flipped.size.y, kChannels, flipped.pixels.data(), 0) != 0;
    // Flushed here, since an error on closing in the destructor would go unnoticed.
    if (!encoded || !out.flush()) throw std::runtime_error("cannot write the picture " + file.string());
}

}  // namespace Engine
