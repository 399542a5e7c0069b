#pragma once

#include <string>

#include "voxel/reader/chunks.h"
#include "voxel/reader/errors.h"

namespace Cubeloom {

/// Everything that a `.vox` file holds.
struct VoxFile {
    int VersionNumber = 0;
    std::vector<Model> Models;
    ::Cubeloom::Palette Palette;
    std::vector<std::unique_ptr<::Cubeloom::Chunks::Chunk>> Chunks;  ///< The children of the root chunk.
};

/// Reads a whole `.vox` file. Any fault in it throws, and nothing partial is returned.
VoxFile Read(Bytes data);
/// Reads a file of the streaming assets, or else of the file system.
VoxFile Read(const std::string& filePath, bool fromStreamingAssets);

}  // namespace Cubeloom
