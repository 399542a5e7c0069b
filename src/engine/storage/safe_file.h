#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace Engine {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes aside, syncs and renames, so that the file is always either the old one or the new one, whole.
/// A failure answers false; a folder that cannot be written is warned of once, not once a file.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// Moves a damaged file to a free name beside it, with one warning. If that fails, the file is never overwritten.
void KeepAside(const std::filesystem::path& path);

/// Parses JSON from outside the game. The result `is_discarded()` when the text is malformed or absurdly deep.
Json ParseUntrusted(std::string_view text);

/// A stored JSON object; empty when there is no file. A damaged file is kept aside, and the members that could still be
/// read are stored again and answered.
Json ReadStoredObject(const std::filesystem::path& path);

/// Stores JSON with one member on each line, so that damage to one line spares the others.
bool WriteStoredJson(const std::filesystem::path& path, const Json& value);
/// What `WriteStoredJson` writes, to be written elsewhere.
std::string StoredText(const Json& value);

/// Keeps a second copy of the game out of a data folder for as long as it lives.
class FolderLock {
public:
    /// Creates the folder if need be. Throws when another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace Engine
