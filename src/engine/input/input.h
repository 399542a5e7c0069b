#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse while its button is down. Positions are screen units.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
};

/// What the player does in this frame. The pointer is the mouse or the first finger. Keys go by their lower-case
/// names: "a", "space", "left", "left shift".
namespace Input {

Vec2 PointerPosition();
Vec2 PointerDelta();
/// Went down in this frame. A press and its release never share a frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// The oldest first. A touch is listed for the last time in the frame in which it ends.
const std::vector<Touch>& Touches();

bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);
/// "Horizontal" or "Vertical": -1 to 1 from the arrows or WASD, eased in and out. "Mouse X" or "Mouse Y": movement.
float Axis(std::string_view name);
/// Typed in this frame, as UTF-8.
const std::string& TypedText();
/// Notches of the mouse wheel, positive away from the player.
float Scroll();

// For the platform and the test driver. What is posted shows in the next frame.
inline constexpr int kMouse = -1;  ///< The mouse's touch id.
void PostPress(Vec2 position, int id = kMouse);
void PostMove(Vec2 position, int id = kMouse);
void PostRelease(int id = kMouse);
void PostKey(std::string key, bool down);
void PostText(std::string text);
void PostScroll(float notches);
/// Lets go of everything, as when the window loses focus.
void ReleaseAll();

void BeginFrame();

}  // namespace Input
}  // namespace Engine
