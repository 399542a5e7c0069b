/*
 * Turns positions, voxels, palettes and models into text, and makes flagged copies of models.
 */
#include "voxel/reader/model.h"

#include <fmt/format.h>

namespace Cubeloom {
namespace {

std::string ColorText(Color32 color) {
    return fmt::format("RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace

std::string ToString(Vec3 vector) {
    return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

std::string RawVoxel::ToString() const {
    // The namespace must be spelled out: within a member, plain ToString finds the member itself,
    // which takes no argument.
    return fmt::format("Position: [{}], Color Index: [{}]", Cubeloom::ToString(Position), ColorIndex);
}

std::string Voxel::ToString() const {
    return fmt::format("Position: [{}], Color: [{}]", Cubeloom::ToString(Position), ColorText(Color));
}

std::string Palette::ToString() const {
    std::string text;
    for (int i = 0; i < kPaletteSize; ++i) text += fmt::format("{}{}: [{}]", i ? "\n" : "", i, ColorText(Colors[i]));
    return text;
}

// The copy owns its own voxels, so changing it leaves this model alone; only IsCopy is set apart.
Model Model::GetCopy() const {
    Model copy = *this;
    copy.IsCopy = true;
    return copy;
}

std::string Model::ToString() const {
    return fmt::format("Id: {}, Name: {}, Position: {}, Size: {}, Voxel Count: {}", Id, Name.value_or(""),
                       Cubeloom::ToString(Position), Cubeloom::ToString(Size), Voxels.size());
}

}  // namespace Cubeloom
