/*
 * Runs shell commands and collects their output and exit status, either directly or as a playtest
 * that gets its script through standard input.
 */
#include "support/shell.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include "engine/core/application.h"

ShellResult RunShell(const std::string& command) {
    ShellResult result;
    // The redirection has a line of its own, so it holds for the whole command, however many parts
    // that has.
    FILE* pipe = popen(("exec 2>&1\n" + command).c_str(), "r");
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) result.output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Program(std::string_view name) {
    return fmt::format("'{}'", (Engine::AssetFolder().parent_path() / name).string());
}

ShellResult RunPlaytest(const std::filesystem::path& dataFolder, const std::string& options,
                        const std::string& script) {
    // The quoted end word keeps the shell from expanding anything inside the script.
    return RunShell(fmt::format("cd '{0}' && {1} --data '{0}' {2} - <<'END_OF_SCRIPT'\n{3}\nEND_OF_SCRIPT",
                                dataFolder.string(), Program("playtest"), options, script));
}
