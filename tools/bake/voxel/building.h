#pragma once

#include "bake/recipe.h"

namespace Bake {

/// Turns a building recipe (docs/voxels.md) into a `.vox` file and, if the recipe asks for one, its fragment file.
Outputs BakeBuilding(const std::string& source);

}  // namespace Bake
