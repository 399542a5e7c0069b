/*
 * Pins the camera to a strip of fixed height each frame, then works out which rectangle of the
 * screen the opaque part of the paper covers.
 */
#include "minigames/climber/drawing/draw_pad.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace project::climber {

void DrawPad::Bind(Binder& settings) {
    settings.Required("height", height);
    settings.Link("paper", paper);
    settings.Value("rim", rim);
}

void DrawPad::OnFrame() {
    auto& camera = Self().Require<Camera>();
    const float screen = Screen::Size().y;
    // In fractions of the screen: a height of 480 on a screen 1920 high gives 0.25.
    camera.viewport = {{0, Screen::SafeArea().origin.y / screen}, {1, height / screen}};

    // Cleared first, so that the early return below leaves no cover from an earlier frame.
    camera.cover.reset();
    const Bounds bounds = WorldBoundsOf(*paper);
    const Vec3 inset(rim, rim, 0);
    if (bounds.IsEmpty() || glm::any(glm::lessThanEqual(bounds.max - bounds.min, 2.0f * inset))) return;
    const Vec2 from = Vec2(camera.WorldToScreenPoint(bounds.min + inset));
    const Vec2 to = Vec2(camera.WorldToScreenPoint(bounds.max - inset));
    // The minimum and the absolute size give a proper rectangle whichever way round the two
    // corners land on the screen.
    camera.cover = Area{glm::min(from, to), glm::abs(to - from)};
}

}  // namespace project::climber
