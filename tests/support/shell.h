#pragma once

#include <filesystem>
#include <string>

struct ShellResult {
    int status = 0;
    std::string output;  ///< Standard output and standard error together.
};

ShellResult RunShell(const std::string& command);

/// One of the programs that are built beside the tests, quoted for the shell.
std::string Program(std::string_view name);

/// Runs build/playtest on a script, as a new start of the game on that data folder.
ShellResult RunPlaytest(const std::filesystem::path& dataFolder, const std::string& options, const std::string& script);
