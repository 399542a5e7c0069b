/*
 * Reads the command line into options, opens a window and runs frames until the window closes or
 * the application asks to quit. Each pass waits for the pacer, polls events, steps the game by the
 * time waited, then draws and presents. While the runtime is paused the loop sleeps until the
 * window has an event instead of running on. Errors that escape end as one line on stderr and exit
 * code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/runtime/runtime.h"
#include "platform/window/window.h"

namespace {

using namespace Engine;

void Play(App::Options options) {
    Platform::Window window("Jandor", options.size, Platform::Window::Kind::OnScreen);
    Renderer renderer;
    // The size asked for gives way to the one the screen reports, so the window must exist before
    // the game is built.
    options.size = Screen::WindowPixels();
    options.pixelsPerPoint = window.PixelsPerPoint();
    App::Game game(options);
    Audio::OpenDevice();
    App::FramePacer pacer;

    while (!window.IsClosed() && !Application().quitRequested) {
        const float elapsed = pacer.Wait(Time::TargetFrameRate());
        window.PollEvents();
        Runtime::SetPaused(!window.HasFocus());
        App::Game::Step(elapsed);
        game.Draw(renderer);
        window.Present();
        if (Runtime::IsPaused() && !window.IsClosed()) {
            // The last frame would otherwise wait for the next to be shown.
            renderer.Finish();
            window.Present();
            Platform::Window::WaitForEvent();
            pacer.Restart();
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    App::Options options{.dataFolder = App::DefaultDataFolder(), .seed = std::random_device()()};
    std::string size = "540x960";
    CLI::App commandLine("Jandor, a one-finger transform race.", "play");
    commandLine.add_option("--data", options.dataFolder, "The folder in which progress is kept")->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size (540x960)")->type_name("WxH");
    commandLine.add_flag("--editor", options.editor, "Behave as inside the editor, where most adverts are skipped");
    try {
        // Only a request for help is handled below. Other parse errors also derive from
        // std::exception and reach the handler of main.
        commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return commandLine.exit(help);
    }
    options.size = App::ParseSize(size);
    Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "jandor: {}\n", error.what());
    return 1;
}
