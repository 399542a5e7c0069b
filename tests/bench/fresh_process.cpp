/*
 * Forks, lets the child do the work, and carries its result to the parent as raw bytes through a
 * pipe; the exit status tells whether those bytes count.
 */
#include "bench/fresh_process.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace Bench {

std::optional<std::string> RunForked(std::string_view what,
                                     const std::function<std::string(const std::filesystem::path&)>& play) {
    std::string folder = std::filesystem::temp_directory_path() / "jandor-bench-XXXXXX";
    int ends[2];
    if (!mkdtemp(folder.data()) || pipe(ends) != 0) throw std::system_error(errno, std::generic_category());
    // Buffered text would be copied into the child too, and be printed twice if the child flushed
    // it.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        try {
            const std::string result = play(folder);
            // _exit skips the exit handlers and static destructors inherited from the parent.
            _exit(write(ends[1], result.data(), result.size()) == static_cast<ssize_t>(result.size()) ? 0 : 1);
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}: {}\n", what, error.what());
            _exit(1);
        }
    }

    // While the parent holds a write end itself, the read below would never reach the end of the
    // pipe.
    close(ends[1]);
    std::string bytes;
    char chunk[4096];
    // Reading comes before waiting: a child whose result overfills the pipe blocks until it is
    // read.
    for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return bytes;
}

}  // namespace Bench
