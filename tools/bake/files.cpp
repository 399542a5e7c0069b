/*
 * Moves whole files between disk and memory, byte for byte, and reports failures as exceptions.
 */
#include "bake/files.h"

#include <fstream>
#include <stdexcept>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The same folder means the same file system, which the rename needs.
    const std::string aside = path.string() + ".part";
    std::ofstream file(aside, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so the check below also catches a late failure such as a full
    // disk.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(aside, path);
}

}  // namespace Bake
