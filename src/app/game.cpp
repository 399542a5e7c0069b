#include "app/game.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/scene_list.h"
#include "app/wiring.h"
#include "engine/core/application.h"
#include "engine/core/caches.h"
#include "engine/core/screen.h"
#include "engine/prelude.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"
#include "hub/model_icon.h"
#include "platform/device.h"
#include "platform/services.h"

namespace App {

namespace {

/// Blocks this large or larger, such as big pictures and their copies on their way to the graphics card, get pages
/// of their own, which go back to the system as soon as they are freed. Left to itself, the allocator raises this
/// bar to the largest block freed so far, and then keeps what a scene load frees for later. Set much lower, the blocks
/// that drawing takes and frees every frame would each get new pages, cleared afresh every time: at 256 KB that cost
/// the garage's and the market's frames 1 to 2 ms.
constexpr int kOwnPagesFrom = 4 * 1024 * 1024;  // Bytes.

/// Each worker thread would otherwise get an allocator arena of its own. What a scene load frees is then scattered
/// over a dozen arenas, each keeping its high-water mark, and memory creeps up load after load. One arena keeps it
/// flat; the workers allocate too seldom for its lock to cost a frame. Large blocks get pages of their own.
void SetUpAllocator() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace

Game::Game(const Options& options) : lock(options.dataFolder) {
    SetUpAllocator();
    Application() = {.identifier = "com.vorlan.jandor",
                     .version = JANDOR_VERSION,
                     .dataFolder = options.dataFolder,
                     .isEditor = options.editor};
    Screen::SetWindow(options.size, Platform::Device::Dpi() * options.pixelsPerPoint);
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
    if (!Runtime::Step(realSeconds)) return;
    // The loading scene, entered again, asks for the hub in its first frame: hence the second extra step.
    if (Runtime::Step(0)) Runtime::Step(0);
    // The new scene has taken what it needs: the rest of what the caches hold belonged to the last one.
    Caches::Trim();
}

void Game::Draw(Renderer& renderer) {
    // Made while the rasteriser finishes the frame before, which the frame waits for in any case before it is drawn
    // over, icons cost the frame less.
    ModelIcons::DrawSome(renderer);
    renderer.DrawFrame(Ui::BuildOverlay());
}

}  // namespace App
