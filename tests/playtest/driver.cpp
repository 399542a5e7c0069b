/*
 * Steps the real game frame by frame and feeds it pointer and key input, with time counted in
 * frames and not read from a clock. Waits, moves, presses and keys all pass through `Frame`, which
 * enforces the deadline, runs one step and turns logged errors into a `Failure`. Drawing is
 * separate: it passes no game time and creates its window only when first asked.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/jobs/job.h"
#include "hub/model_icon.h"
#include "playtest/interface.h"

namespace Playtest {
namespace {

constexpr float kLongestStartUp = 10;  // Seconds.

// Rounds to the nearest frame: 0.3 s is 18 frames, and less than half a frame is none.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Driver::kFrame));
}

}  // namespace

Driver::Driver(const App::Options& options) : windowSize(options.size) {
    // Set before the game is made, so that errors logged during its construction are kept and
    // thrown by the first frame. The sink and the clock both capture `this`, so the destructor has
    // to take them back.
    SetLogSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
        if (level == LogLevel::Warning) fmt::print(stderr, "warning: {}\n", message);
    });
    // The calendar starts at the real time and then keeps step with the game.
    WallClock::SetSource([this, start = std::floor(WallClock::Now())] { return start + Now(); });
    Job::SetLockstep(true);
    game.emplace(options);
}

Driver::~Driver() {
    SetLogSink({});
    // The game goes while the clock source, window and renderer still exist.
    game.reset();
    WallClock::SetSource({});
}

void Driver::Enter(std::string_view scene) {
    Until([] { return Scenes::ActiveIndex() > 0; }, kLongestStartUp, "the end of start-up");
    // A scene that is already active is not loaded afresh, so its state stays as it is.
    if (Scenes::ActiveName() == scene) return;
    Scenes::Load(scene);
    Frame();
}

void Driver::Frame() {
    if (deadline && Now() >= *deadline) throw Failure("time ran out");
    // Counted before the step, so `Now` already includes this frame while the game runs it.
    ++frames;
    const auto step = [] { App::Game::Step(kFrame); };
    frameWrapper ? frameWrapper(step) : step();
    FailOnLoggedError();
}

void Driver::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

void Driver::Until(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is checked before the first frame and again after the last, so 0 seconds still
    // succeeds if it already holds.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) throw Failure(fmt::format("waited {} s for {} in {}", seconds, what, Scenes::ActiveName()));
        Frame();
    }
}

void Driver::Until(std::string_view name, float seconds) {
    Until([name] { return Scenes::ActiveName() == name || FindObject(name); }, seconds, fmt::format("\"{}\"", name));
}

void Driver::Within(float seconds, const std::function<void()>& play) {
    // A nested call can only shorten the time: with an outer deadline at 10, asking for 20 s at
    // time 5 still ends at 10.
    const auto outer = std::exchange(deadline, std::min(Now() + seconds, deadline.value_or(Now() + seconds)));
    try {
        play();
    } catch (...) {
        deadline = outer;
        throw;
    }
    deadline = outer;
}

void Driver::Press(Vec2 position) {
    if (pressing) Release();
    while (Now() < nextPress) Frame();
    // A ninth of a second is 6.7 frames, so presses start at least 7 frames apart. After a tap,
    // which takes 2, the next press waits 5 more.
    nextPress = Now() + 1.0 / kMostTapsPerSecond;
    pointer = position;
    pressing = true;
    Input::PostPress(position);
    Frame();
}

void Driver::Move(Vec2 position, float seconds) {
    const Vec2 start = pointer;
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        // Measured from the fixed start, so the last step has a fraction of exactly 1.
        pointer = Lerp(start, position, static_cast<float>(step) / static_cast<float>(steps));
        Input::PostMove(pointer);
        Frame();
    }
}

void Driver::Release() {
    pressing = false;
    Input::PostRelease();
    Frame();
}

void Driver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Driver::Click(std::string_view name) {
    if (pressing) Release();
    // The wait for the finger comes first, since the target may move in it.
    while (Now() < nextPress) Frame();
    std::optional<Vec2> point = FindPressPoint(name);
    // A greyed button in plain view is tapped all the same, as a player might.
    if (!point) point = FindUncoveredPoint(name);
    if (!point) throw Failure(fmt::format("\"{}\" is {}", name, FindObject(name) ? "covered" : "not shown"));
    Tap(*point);
}

bool Driver::CanClick(std::string_view name) const {
    return FindPressPoint(name).has_value();
}

Vec2 Driver::At(float x, float y) {
    return Vec2(x, y) * Screen::Size();
}

void Driver::Key(const std::string& key) {
    Input::PostKey(key, true);
    // Longer names are keys that type nothing.
    if (key.size() == 1) Input::PostText(key);
    Frame();
    Input::PostKey(key, false);
    Frame();
}

Renderer& Driver::Draw() {
    if (!window) {
        window.emplace("Jandor playtest", windowSize, Platform::Window::Kind::Offscreen);
        renderer.emplace();
    }
    game->Draw(*renderer);
    FailOnLoggedError();
    return *renderer;
}

void Driver::Shot(const std::filesystem::path& file) {
    while (ModelIcons::AnyWaiting()) Draw();
    WritePng(file, Draw().ReadPixels());
}

void Driver::FailOnLoggedError() {
    if (errors.empty()) return;
    std::string message = "the game logged an error:";
    // Empties the list before throwing, so that a caller who catches the failure does not meet the
    // same errors again.
    for (const std::string& error : std::exchange(errors, {})) message += "\n  " + error;
    throw Failure(message);
}

}  // namespace Playtest
