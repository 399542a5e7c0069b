/*
 * Derives the screen's measures from the last window size, notch and density set. Nothing is
 * cached, so a resize shows in the next call.
 */
#include "engine/core/screen.h"

namespace Engine::Screen {
namespace {

IVec2 window{540, 960};
float density = 160;
float notchBottom = 0;
float notchTop = 0;

float UnitsPerPixel() {
    return kWidth / static_cast<float>(Viewport().size.x);
}

}  // namespace

Vec2 Size() {
    return {kWidth, static_cast<float>(window.y) * UnitsPerPixel()};
}

Area SafeArea() {
    return {{0, notchBottom}, Size() - Vec2(0, notchBottom + notchTop)};
}

IVec2 WindowPixels() {
    return window;
}

PixelArea Viewport() {
    // A 1200 by 800 window gives a width of 600 and bars of 300. SetWindow keeps both sides at 1
    // or more, so the bounds stay in order.
    const int width = std::clamp(window.y * 3 / 4, 1, window.x);
    return {{(window.x - width) / 2, 0}, {width, window.y}};
}

Vec2 FromWindowPixels(Vec2 pixels) {
    return (pixels - Vec2(Viewport().origin)) * UnitsPerPixel();
}

float Dpi() {
    return density;
}

void SetWindow(IVec2 pixels, float dpi) {
    window = glm::max(pixels, IVec2(1));
    density = dpi;
}

void SetNotch(float bottomUnits, float topUnits) {
    notchBottom = bottomUnits;
    notchTop = topUnits;
}

}  // namespace Engine::Screen
