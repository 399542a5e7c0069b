#pragma once

#include <filesystem>
#include <optional>

namespace Bench {

/// What a player would download, in MiB: the game's program without its debug records, and its baked assets.
/// Nothing if the program has not been built beside the bench.
std::optional<double> ShippedMib(const std::filesystem::path& buildFolder);

}  // namespace Bench
