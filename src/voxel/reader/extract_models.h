#pragma once

#include "voxel/reader/chunks.h"

namespace Cubeloom::Helper {

/// One model for each time that a shape of the scene graph names a block of voxels, in the order of the transforms.
std::vector<Model> ExtractModels(const Chunks::Chunk& mainChunk, const Palette& palette);

}  // namespace Cubeloom::Helper
