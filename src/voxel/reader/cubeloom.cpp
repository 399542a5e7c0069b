/*
 * Reads the magic and version, parses the rest as one root chunk, and gathers its palette, models
 * and children into a `VoxFile`.
 */
#include "voxel/reader/cubeloom.h"

#include "voxel/reader/extract_models.h"
#include "voxel/reader/streaming_assets.h"

namespace Cubeloom {

VoxFile Read(Bytes data) {
    FormatParser header(data);
    header.ParseBytes(4);  // The magic, which may be anything.
    VoxFile file;
    file.VersionNumber = header.ParseInt32();

    const auto root = ChunkFactory::Parse(data.subspan(header.CurrentOffset()));
    const auto* palette = root->GetChild<Chunks::PaletteChunk>();
    if (!palette) throw Exceptions::InvalidDataException("the file has no palette");
    file.Palette.Colors = palette->Colors;
    file.Models = Helper::ExtractModels(*root, file.Palette);
    // This must come last: `ExtractModels` reads the children through the root, and `palette`
    // points at one of them.
    file.Chunks = std::move(root->Children);
    return file;
}

VoxFile Read(const std::string& filePath, bool fromStreamingAssets) {
    return Read(AsBytes(fromStreamingAssets ? StreamingAssets::ReadAll(filePath) : ReadWholeFile(filePath)));
}

}  // namespace Cubeloom
