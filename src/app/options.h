#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/math/math.h"

namespace App {

struct Options {
    std::filesystem::path dataFolder;
    Engine::IVec2 size{540, 960};  ///< Pixels.
    std::uint64_t seed = 1;
    bool editor = false;
    float pixelsPerPoint = 1;  ///< More than one in a window on a monitor of fine pixels.
};

/// Reads "540x960". Throws, with one line for the user, on anything else.
Engine::IVec2 ParseSize(std::string_view text);

/// "jandor" in the user's data home.
std::filesystem::path DefaultDataFolder();

}  // namespace App
