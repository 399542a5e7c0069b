/*
 * Reads files whole, replaces them in one step and moves damaged ones out of the way, on POSIX
 * calls. A path that KeepAside fails to move is remembered, and WriteFileSafely then refuses it,
 * so the damaged original stays. What is remembered lasts as long as the process and is guarded by
 * one mutex. FolderLock works apart from this: its claim on a folder lasts as long as its
 * descriptor is open.
 */
#include "engine/storage/safe_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Files are written on workers too.
std::mutex filesMutex;
std::set<fs::path> unwritableFolders;
std::set<fs::path> untouchableFiles;

bool IsUntouchable(const fs::path& path) {
    // Held for the look-up only: both callers may lock the mutex again, and one thread must not
    // lock a std::mutex twice.
    const std::scoped_lock lock(filesMutex);
    return untouchableFiles.contains(path);
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only a part: if 4 of 10 bytes go, the next round offers the other 6. An
        // interrupted one is simply repeated.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Answers the system's error number, or 0.
int WriteAndSync(const fs::path& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return errno;
    // The error is read before close(), which may change errno.
    const int error = WriteAll(descriptor, bytes) && fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    return error;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteFileSafely(const fs::path& path, std::string_view bytes) {
    if (IsUntouchable(path)) return false;
    // In the same folder, because rename() replaces a file in one step only within one file
    // system. The name is fixed, so two writes to one path must not overlap.
    const fs::path aside = path.string() + ".new";
    int error = WriteAndSync(aside, bytes);
    if (error == 0 && rename(aside.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) {
        // The new name is an entry in the folder, which a power cut could still lose without this.
        SyncFolder(path.parent_path());
        return true;
    }
    unlink(aside.c_str());
    const std::scoped_lock lock(filesMutex);
    if (unwritableFolders.insert(path.parent_path()).second) {
        LogWarning(fmt::format("cannot save {}: {}. The game goes on, but new progress may not be kept.", path.string(),
                               std::generic_category().message(error)));
    }
    return false;
}

void KeepAside(const fs::path& path) {
    if (IsUntouchable(path)) return;
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    // Tries .damaged, then .damaged2, .damaged3 and so on, so that earlier damaged copies survive.
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", path.string(), n);
    fs::rename(path, aside, error);
    if (error) {
        const std::scoped_lock lock(filesMutex);
        untouchableFiles.insert(path);
        LogWarning(fmt::format("{} is damaged and cannot be moved ({}). It is left as it is, and not saved to.",
                               path.string(), error.message()));
    } else {
        LogWarning(fmt::format("{} is damaged. It is kept as {}.", path.string(), aside.filename().string()));
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The folder itself is locked: that works where no file can be made, and leaves nothing behind after a crash.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Engine
