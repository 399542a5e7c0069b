#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A folder of sources, or a single one, and its place in the output folder. One that is missing is empty.
struct Mount {
    std::filesystem::path source;
    std::filesystem::path place;
};

struct Report {
    int baked = 0;                    // sources that were not up to date
    std::vector<std::string> errors;  // each starts with its source file
};

/// Makes `folder` hold the baked form of `mounts` and nothing else. A source is baked again only when its content or
/// `bakerVersion` differs from last time, or one of its outputs is gone.
Report BakeAll(const std::filesystem::path& folder, const std::vector<Mount>& mounts, std::string_view bakerVersion);

}  // namespace Bake
