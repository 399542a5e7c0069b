#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

/// Pixels in main memory: rows from the bottom up, colours not multiplied by their alpha.
struct Picture {
    IVec2 size{0};
    std::vector<Color32> pixels;

    Picture() = default;
    explicit Picture(IVec2 size, Color32 fill = {});

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

/// Both throw `std::runtime_error`, naming the file, when they fail.
Picture ReadPng(const std::filesystem::path& file);
/// Reads no more of the file than its header.
IVec2 ReadPngSize(const std::filesystem::path& file);
void WritePng(const std::filesystem::path& file, const Picture& picture);

}  // namespace Engine
