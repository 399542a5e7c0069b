/*
 * Reads the command line, starts the driver, enters a scene if one is named and runs the script
 * from a file or standard input. The exit code is 0 on success and 1 on any failure, with the
 * reason on stderr.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/script.h"

// The handler covers the whole body, so bad options and script failures end alike, after the
// driver has been destroyed.
int main(int argc, char** argv) try {
    App::Options options;
    std::string scene;
    std::string size = "540x960";
    std::string scriptName;
    CLI::App commandLine("Plays the real game from a script, without a window.", "playtest");
    commandLine.add_option("--data", options.dataFolder, "The data folder")->required()->type_name("DIR");
    commandLine.add_option("--scene", scene, "A scene to load after start-up")->type_name("NAME");
    commandLine.add_option("--seed", options.seed, "The seed of all chance (1)")->type_name("N");
    commandLine.add_option("--size", size, "The picture's size (540x960)")->type_name("WxH");
    commandLine.add_option("script", scriptName, "The script, or - for standard input")->required();
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help arrives as an exception too, but is printed and counts as success.
        return commandLine.exit(help);
    }
    options.size = App::ParseSize(size);

    std::ifstream file;
    if (scriptName != "-") file.open(scriptName);
    // Checked before the driver exists, so a wrong path fails without starting the game.
    if (scriptName != "-" && !file) throw Playtest::Failure("cannot read " + scriptName);

    Playtest::Driver driver(options);
    driver.Frame();
    if (!scene.empty()) driver.Enter(scene);
    Playtest::RunScript(driver, scriptName == "-" ? std::cin : file);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
