/*
 * Opens an SDL window with an OpenGL ES 3 context and translates SDL's events into calls on the
 * engine's Input and Screen. The video driver and GL attributes are chosen before the window
 * exists, because SDL reads them while creating it. After that, PollEvents passes on positions
 * through ToScreen and reports size changes through UpdateScreen, while Present shows the finished
 * frame.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "platform/device.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr IVec2 kSmallestWindow{120, 160};

// The message is built before SDL_Quit, which may clear SDL's error text. Quitting here matters
// because a constructor that throws never gets its destructor run.
[[noreturn]] void Fail(std::string_view what) {
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

void StartVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment, which an ordinary
        // hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing polls an offscreen window's events, so an interrupt must keep its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display to open a window on");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself, SDL falls back to a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // The engine makes the mouse a touch itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also arrives as a press, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

// Lower case gives names such as "space" and "left shift", in the same style as the "right mouse"
// posted for the mouse button.
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return name;
}

/// Fingers get ids of 0 and up, clear of the mouse's.
int FingerId(const SDL_TouchFingerEvent& finger) {
    // Keeping the low 24 bits makes any SDL id fit a non-negative int: 0x1000002 becomes 2. Down,
    // motion and up must all use this, or a release would not match its press.
    return static_cast<int>(finger.fingerId & 0xffffff);
}

}  // namespace

Window::Window(const std::string& title, IVec2 size, Kind kind) {
    StartVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The scene has its own depth buffer; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    // The context is also null when the window could not be made, so one check covers both
    // failures and the message tells them apart.
    if (!context) Fail(window ? "this machine has no OpenGL ES 3" : "cannot open a window");
    // An offscreen window has no swap interval set and does not report its size to Screen here.
    if (kind == Kind::Offscreen) return;

    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Screen must know the window's size before the first event, since ToScreen relies on it.
    UpdateScreen();
}

Window::~Window() {
    // The context goes before its window, and both before SDL itself shuts down.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::PollEvents() {
    // Mouse positions are whole points; adding a half aims at the middle of the point rather than
    // its corner.
    const auto mouse = [this](int x, int y) { return ToScreen(Vec2(x, y) + 0.5f); };
    // SDL gives fingers as shares from 0 to 1, so they are scaled to points to go through the same
    // conversion as the mouse.
    const auto finger = [this](const SDL_TouchFingerEvent& e) { return ToScreen(Vec2(e.x, e.y) * SizeInPoints()); };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Where no window manager hands the focus back, a click does.
                focused = true;
                if (event.button.button == SDL_BUTTON_LEFT) Input::PostPress(mouse(event.button.x, event.button.y));
                if (event.button.button == SDL_BUTTON_RIGHT) Input::PostKey("right mouse", true);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::PostRelease();
                if (event.button.button == SDL_BUTTON_RIGHT) Input::PostKey("right mouse", false);
                break;
            case SDL_MOUSEMOTION:
                Input::PostMove(mouse(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::PostScroll(event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
                Input::PostPress(finger(event.tfinger), FingerId(event.tfinger));
                break;
            case SDL_FINGERMOTION:
                Input::PostMove(finger(event.tfinger), FingerId(event.tfinger));
                break;
            case SDL_FINGERUP:
                Input::PostRelease(FingerId(event.tfinger));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats from a held key are dropped, so Input sees one press and one release.
                // Typed text still repeats, as it comes in events of its own.
                if (!event.key.repeat) Input::PostKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::PostText(event.text.text);
                break;
            default:
                break;
        }
    }
}

void Window::WaitForEvent() {
    // Passing null leaves the event in the queue for the next PollEvents.
    SDL_WaitEvent(nullptr);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::UpdateScreen() const {
    IVec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // The window stands for a device with as many points as it has, whatever the desk's monitor measures.
    Screen::SetWindow(pixels, Device::Dpi() * PixelsPerPoint());
}

float Window::PixelsPerPoint() const {
    IVec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // A window 1280 points wide with 2560 pixels across gives 2. The lower bound of 1 keeps the
    // result above zero.
    return std::max(static_cast<float>(pixels.x), 1.0f) / SizeInPoints().x;
}

Vec2 Window::ToScreen(Vec2 points) const {
    // Window points count down from the top, while the engine's pixels count up from the bottom,
    // so y is flipped. In a window of 400 by 800 points and 800 by 1600 pixels, the point (100,
    // 200) has shares (0.25, 0.25) and becomes pixel (200, 1200).
    const Vec2 share = points / SizeInPoints();
    return Screen::FromWindowPixels(Vec2(share.x, 1 - share.y) * Vec2(Screen::WindowPixels()));
}

Vec2 Window::SizeInPoints() const {
    IVec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // At least 1 each way, because other methods divide by this size.
    return glm::max(Vec2(size), Vec2(1));
}

}  // namespace Platform
