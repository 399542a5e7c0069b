#include "app/game.h"

#include "app/scene_list.h"
#include "app/wiring.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/prelude.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"
#include "hub/model_icon.h"
#include "platform/services.h"

namespace App {

Game::Game(const Options& options) : lock(options.dataFolder) {
    Application() = {.identifier = "com.vorlan.jandor",
                     .version = JANDOR_VERSION,
                     .dataFolder = options.dataFolder,
                     .isEditor = options.editor};
    Screen::SetWindow(options.size, Screen::Dpi());
    Random::Seed(options.seed);
    Preferences::Open(options.dataFolder / "preferences.json");

    Runtime::Start();
    Platform::StartServices(options.dataFolder);
    Wire();
    Scenes::SetList(SceneList());
    Scenes::Load(0);
}

Game::~Game() {
    Runtime::Quit();
}

void Game::Step(float realSeconds) {
    // The loading scene, entered again, asks for the hub in its first frame: hence the second extra step.
    if (Runtime::Step(realSeconds) && Runtime::Step(0)) Runtime::Step(0);
}

void Game::Draw(Renderer& renderer) {
    ModelIcons::DrawSome(renderer);
    renderer.DrawFrame(Ui::BuildOverlay());
}

}  // namespace App
