#pragma once

#include <filesystem>

/// The device and the outside services. Each header of this folder is one service as the game sees it, and `desktop/`
/// holds the stand-ins behind them. Answers come later, on the main thread, unless a header says otherwise.
namespace Platform {

/// Reads the settings file and readies the services. Call it once, after the engine has started.
void StartServices(const std::filesystem::path& dataFolder);

}  // namespace Platform
