#pragma once

#include "app/options.h"
#include "engine/render/renderer.h"
#include "engine/storage/safe_file.h"

namespace App {

/// The whole game on one data folder, from its loading scene until it is destroyed. A process holds one, once.
class Game {
public:
    /// Throws when another copy of the game has the data folder.
    explicit Game(const Options& options);
    ~Game();

    /// Plays one frame. A scene that was loaded in it also gets its first frame, so it is never drawn half set up.
    static void Step(float realSeconds);
    void Draw(Engine::Renderer& renderer);

private:
    Engine::FolderLock lock;
};

}  // namespace App
