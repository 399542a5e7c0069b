#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/storage/safe_file.h"

namespace Fuzz {

/// A data folder of this process's own, in memory where the system offers one, since every input is written there.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = base / "jandor-fuzz-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Puts the input in place as the file `name` of the folder, and removes what a reader kept aside last time.
inline std::filesystem::path Store(std::string_view name, std::string_view bytes) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored)) {
        std::filesystem::remove(entry.path(), ignored);
    }
    const std::filesystem::path file = Folder() / name;
    Engine::WriteFileSafely(file, bytes);
    return file;
}

/// Stops the run: a reader broke a promise on this input.
[[noreturn]] inline void Broken() {
    std::abort();
}

}  // namespace Fuzz
