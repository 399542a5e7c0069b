#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Cubeloom {

using Engine::Color32;
using Engine::Vec3;

inline constexpr int kPaletteSize = 256;
/// A voxel's coordinates are bytes, so no side of a model can be longer.
inline constexpr int kMaxSide = 256;

/// One pose of a transform node.
struct Frame {
    std::uint8_t Rotation = 0;
    Vec3 Translation{0};
};

/// A voxel as the file holds it.
struct RawVoxel {
    Vec3 Position{0};
    int ColorIndex = 0;  ///< Counts from 1.

    std::string ToString() const;
};

struct Voxel {
    Vec3 Position{0};  ///< Inside its model.
    Color32 Color;
    Vec3 GlobalPosition{0};  ///< In the file's scene.

    std::string ToString() const;
};

struct Palette {
    std::array<Color32, kPaletteSize> Colors;

    std::string ToString() const;
};

/// One use of a block of voxels in the file's scene graph.
struct Model {
    int Id = 0;  ///< Which of the file's blocks of voxels this is.
    std::optional<std::string> Name;
    Vec3 Position{0};
    Vec3 Size{0};
    std::vector<Voxel> Voxels;
    bool IsCopy = false;  ///< An earlier model has the same id.

    Model GetCopy() const;
    std::string ToString() const;
};

/// The text form of a position or a size in logs.
std::string ToString(Vec3 vector);

}  // namespace Cubeloom
