#pragma once

#include <filesystem>
#include <string>

#include "voxel/reader/format_parser.h"

namespace Cubeloom {

/// The files that ship as they are, in the assets' "streaming" folder. A path that would leave it names no file.
namespace StreamingAssets {
bool FileExists(const std::string& path);
/// Throws when the file cannot be read.
std::string ReadAll(const std::string& path);
}  // namespace StreamingAssets

/// A file anywhere on the machine. Throws when it cannot be read or is too large to be a model.
std::string ReadWholeFile(const std::filesystem::path& path);

inline Bytes AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace Cubeloom
