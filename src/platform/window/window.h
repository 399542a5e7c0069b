#pragma once

#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace Platform {

/// The game's window with its OpenGL ES 3 context. It feeds the engine's `Screen` and `Input`.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Engine::IVec2 size, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Takes in what has happened since the last call.
    void PollEvents();
    /// Sleeps until something happens, for a game that is paused.
    static void WaitForEvent();
    void Present();

    /// Pixels to each of the window's points: more than one on a monitor of fine pixels.
    float PixelsPerPoint() const;
    bool HasFocus() const { return focused; }
    bool IsClosed() const { return closed; }

private:
    void UpdateScreen() const;
    /// From the window's points, which count from its top left, to screen units.
    Engine::Vec2 ToScreen(Engine::Vec2 points) const;
    Engine::Vec2 SizeInPoints() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool focused = true;
    bool closed = false;
};

}  // namespace Platform
