/*
 * Adds the size of a stripped copy of the program to that of the files under the assets folder,
 * and gives the sum in MiB.
 */
#include "bench/shipped.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Bench {
namespace {

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

}  // namespace

std::optional<double> ShippedMib(const std::filesystem::path& buildFolder) {
    const std::filesystem::path program = buildFolder / "jandor";
    const std::filesystem::path assets = buildFolder / "assets";
    // If either is missing there is no figure at all, rather than a size that covers only half.
    if (!std::filesystem::exists(program) || !std::filesystem::is_directory(assets)) return std::nullopt;
    const std::filesystem::path stripped = std::filesystem::temp_directory_path() / "jandor-bench-stripped";
    // Writes to a separate file, so the built program keeps its debug records.
    const std::string command = fmt::format("strip --strip-debug -o '{}' '{}'", stripped.string(), program.string());
    if (std::system(command.c_str()) != 0) return std::nullopt;
    // The size has to be read before the copy is removed.
    const auto programBytes = std::filesystem::file_size(stripped);
    std::filesystem::remove(stripped);
    return static_cast<double>(programBytes + FolderBytes(assets)) / (1024.0 * 1024.0);
}

}  // namespace Bench
