#pragma once

#include <optional>

#include "app/game.h"
#include "engine/prelude.h"
#include "platform/window/window.h"

namespace Playtest {

/// Something that a script or a pilot asked for did not happen.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game without a window, at 60 frames a second of game time, and plays it as a finger would.
/// Every call returns once its frames have passed, and throws a `Failure` if the game logs an error in them.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kMostTapsPerSecond = 9;

    explicit Driver(const App::Options& options);
    ~Driver();

    /// Lets start-up finish, then loads the scene.
    void Enter(std::string_view scene);

    // Time, in unscaled seconds.
    void Frame();
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, float seconds, std::string_view what);
    /// Waits for the scene or a shown object of that name.
    void Until(std::string_view name, float seconds);
    /// Runs `play`, which fails if it is still going after `seconds`.
    void Within(float seconds, const std::function<void()>& play);
    double Now() const { return static_cast<double>(frames) * kFrame; }

    // The pointer, in screen units. `Press` waits if the last press was sooner than a person could manage.
    void Press(Vec2 position);
    /// Moves in a straight line; with 0 seconds, in one frame.
    void Move(Vec2 position, float seconds = 0);
    void Release();
    void Tap(Vec2 position);
    /// Taps the first interface object of that name that is in reach; fails if all are hidden or covered.
    void Click(std::string_view name);
    bool CanClick(std::string_view name) const;
    /// From 0 to 1 across the screen to screen units.
    static Vec2 At(float x, float y);
    Vec2 Pointer() const { return pointer; }
    bool IsPressing() const { return pressing; }

    /// Presses a key and lets it go.
    void Key(const std::string& key);

    /// Draws the current frame as the game does: in software, it is shown while the next is drawn, or by a picture.
    Renderer& Draw();
    void Shot(const std::filesystem::path& file);

    void FailOnLoggedError();

    /// Called in place of a frame's plain step, which it is handed: the benchmark draws and times frames this way.
    std::function<void(const std::function<void()>& step)> frameWrapper;

private:
    IVec2 windowSize;
    std::optional<Platform::Window> window;  ///< Opened by the first drawing.
    std::optional<Renderer> renderer;
    std::optional<App::Game> game;
    std::vector<std::string> errors;

    std::int64_t frames = 0;
    std::optional<double> deadline;
    double nextPress = 0;
    Vec2 pointer{0};
    bool pressing = false;
};

}  // namespace Playtest
