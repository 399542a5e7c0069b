#pragma once

#include "bake/recipe.h"

namespace Bake {

/// Turns the clips of a video recipe (docs/services.md) into `NAME/CLIP.ogv`, and its stills into `NAME/CLIP.png`.
Outputs BakeVideo(const std::string& source);

}  // namespace Bake
