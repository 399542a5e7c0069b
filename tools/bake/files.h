#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Bake {

/// A file's whole content. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Writes aside and renames, so that a running game never reads half a file. Makes the folders on the way.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Bake
