/*
 * Lists canvases from binding to destruction, so that the live ones can be sorted back to front
 * and those that differ from the screen's size laid out again.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"

namespace Engine {
namespace {

std::vector<Canvas*> canvases;

}  // namespace

Canvas::~Canvas() {
    std::erase(canvases, this);
}

void Canvas::BindWidget(Binder& settings) {
    settings.Value("order", order);
    GetRect().Reflow();
    canvases.push_back(this);
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown = canvases;
    std::erase_if(shown, [](const Canvas* canvas) { return !canvas->IsLive(); });
    // A stable sort keeps equals in binding order, so the newer one ends up in front.
    std::ranges::stable_sort(shown, {}, &Canvas::order);
    return shown;
}

void Canvas::FollowScreen() {
    for (const Canvas* canvas : canvases) {
        if (canvas->GetRect().Size() != Screen::Size()) canvas->GetRect().Reflow();
    }
}

}  // namespace Engine
