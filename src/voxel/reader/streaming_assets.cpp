/*
 * Reads whole files into memory, either from the streaming folder or from any path. Locate turns a
 * relative name into a place under that folder or refuses it, and both StreamingAssets functions
 * go through it. ReadAll then hands the result to ReadWholeFile, which checks the size and reads.
 */
#include "voxel/reader/streaming_assets.h"

#include <fstream>
#include <optional>

#include "engine/core/application.h"

namespace Cubeloom {
namespace {

namespace fs = std::filesystem;

/// Room for the largest model, filled to the last cell.
constexpr std::uintmax_t kMaxFileBytes = 80 << 20;

std::optional<fs::path> Locate(const std::string& path) {
    // Normalizing first folds the inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return Engine::AssetFolder() / "streaming" / relative;
}

}  // namespace

bool StreamingAssets::FileExists(const std::string& path) {
    const auto file = Locate(path);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored);
}

std::string StreamingAssets::ReadAll(const std::string& path) {
    const auto file = Locate(path);
    if (!file) throw std::invalid_argument("\"" + path + "\" lies outside the streaming assets");
    return ReadWholeFile(*file);
}

std::string ReadWholeFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) throw std::runtime_error("the file cannot be read: " + error.message());
    if (size > kMaxFileBytes) throw std::runtime_error("the file is too large");
    std::string bytes(size, '\0');
    // A file that yields fewer bytes than its measured size fails here; an empty file gives an
    // empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("the file cannot be read");
    }
    return bytes;
}

}  // namespace Cubeloom
