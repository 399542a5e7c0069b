#pragma once

#include "engine/math/geometry.h"

/// The game's screen: 1080 units wide whatever the window, as tall as the window's shape makes it, origin bottom left.
namespace Engine::Screen {

inline constexpr float kWidth = 1080;

/// Pixels of the window, from its bottom left.
struct PixelArea {
    IVec2 origin{0};
    IVec2 size{0};
};

Vec2 Size();
/// The part of the screen that no notch covers, in units.
Area SafeArea();

IVec2 WindowPixels();
/// Where the game is drawn: the whole window, less side bars if it is wider than 3:4.
PixelArea Viewport();
Vec2 FromWindowPixels(Vec2 pixels);
float Dpi();

// For the platform.
void SetWindow(IVec2 pixels, float dpi);
void SetNotch(float bottomUnits, float topUnits);

}  // namespace Engine::Screen
