/*
 * Turns posted input events into a snapshot that holds still for a frame. The Post functions only
 * queue; BeginFrame ages the touches, clears whatever lasts a single frame, applies the queue from
 * its front until an event must wait, and eases the axes last. The getters then read the shared
 * state, so BeginFrame must run once per frame before they are used. ReleaseAll also changes that
 * state, between frames.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/core/time.h"

namespace Engine::Input {
namespace {

constexpr float kAxisSpeed = 3;          // Full travel per second.
constexpr float kMouseAxisScale = 0.1f;  // Per screen unit.

struct Posted {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text, Scroll };

    Kind kind;
    int id = 0;
    // The position for a press or a move; a scroll puts its notches in y.
    Vec2 value{0};
    std::string text;
};
using Kind = Posted::Kind;

struct State {
    std::deque<Posted> queue;
    std::vector<Touch> touches;
    int pointerId = kMouse;  ///< The touch that is the pointer while it lasts.
    Vec2 pointer{0};
    Vec2 pointerDelta{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    std::set<std::string, std::less<>> keysHeld;
    std::set<std::string, std::less<>> keysPressed;
    Vec2 axes{0};
    std::string typed;
    float scroll = 0;
} state;

Touch* FindTouch(int id) {
    const auto found = std::find_if(state.touches.begin(), state.touches.end(), [&](auto& t) { return t.id == id; });
    return found == state.touches.end() ? nullptr : &*found;
}

/// A quick tap arrives whole between two frames; it is spread over two so that rules see it held.
bool MustWait(const Posted& event) {
    // A key's release waits while that key still counts as pressed in this frame, so that a quick
    // stroke shows as held.
    if (event.kind == Kind::KeyUp) return state.keysPressed.contains(event.text);
    if (event.kind != Kind::Press && event.kind != Kind::Move && event.kind != Kind::Release) return false;
    // With a press and release of one id posted together, the press applies and its phase Began
    // holds the release back; the next BeginFrame makes it Stationary and the release passes.
    // Ended holds back a new press of the same id, which Press would otherwise drop as already
    // listed.
    const Touch* touch = FindTouch(event.id);
    return touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
}

void Press(int id, Vec2 position) {
    if (FindTouch(id)) return;
    state.touches.push_back({id, TouchPhase::Began, position});
    // Only one touch at a time is the pointer. A press that follows a release in the same frame is
    // listed as a touch only, so pressed and released never show together, and it does not become
    // the pointer later.
    if (state.held || state.released) return;
    state.pointerId = id;
    state.pointer = position;
    state.pointerDelta = Vec2(0);
    state.held = state.pressed = true;
}

void Move(int id, Vec2 position) {
    if (Touch* touch = FindTouch(id); touch && touch->position != position) {
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
    }
    // While the pointer is held, other touches cannot drag it; otherwise only the mouse moves it,
    // by hovering.
    if (state.held ? id != state.pointerId : id != kMouse) return;
    state.pointerDelta += position - state.pointer;
    state.pointer = position;
}

void Release(int id) {
    if (Touch* touch = FindTouch(id)) touch->phase = TouchPhase::Ended;
    if (!state.held || id != state.pointerId) return;
    state.held = false;
    state.released = true;
}

void Apply(const Posted& event) {
    switch (event.kind) {
        case Kind::Press:
            return Press(event.id, event.value);
        case Kind::Move:
            return Move(event.id, event.value);
        case Kind::Release:
            return Release(event.id);
        case Kind::KeyDown:
            state.keysHeld.insert(event.text);
            state.keysPressed.insert(event.text);
            return;
        case Kind::KeyUp:
            state.keysHeld.erase(event.text);
            return;
        case Kind::Text:
            state.typed += event.text;
            return;
        case Kind::Scroll:
            state.scroll += event.value.y;
            return;
    }
}

// Both keys together give a target of 0. With a step of 0.3, a value of -0.6 whose opposite key is
// down starts again from 0 and becomes 0.3, not -0.3.
float EaseAxis(float value, bool less, bool more) {
    const float target = static_cast<float>(more) - static_cast<float>(less);
    // The opposite key takes over at once instead of first undoing the other's travel.
    return MoveTowards(value * target < 0 ? 0 : value, target, kAxisSpeed * Time::UnscaledDelta());
}

}  // namespace

Vec2 PointerPosition() {
    return state.pointer;
}

Vec2 PointerDelta() {
    return state.pointerDelta;
}

bool PointerPressed() {
    return state.pressed;
}

bool PointerHeld() {
    return state.held;
}

bool PointerReleased() {
    return state.released;
}

const std::vector<Touch>& Touches() {
    return state.touches;
}

bool KeyPressed(std::string_view key) {
    return state.keysPressed.contains(key);
}

bool KeyHeld(std::string_view key) {
    return state.keysHeld.contains(key);
}

float Axis(std::string_view name) {
    if (name == "Horizontal") return state.axes.x;
    if (name == "Vertical") return state.axes.y;
    if (name == "Mouse X") return state.pointerDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return state.pointerDelta.y * kMouseAxisScale;
    return 0;
}

const std::string& TypedText() {
    return state.typed;
}

float Scroll() {
    return state.scroll;
}

void PostPress(Vec2 position, int id) {
    state.queue.push_back({Kind::Press, id, position});
}

void PostMove(Vec2 position, int id) {
    state.queue.push_back({Kind::Move, id, position});
}

void PostRelease(int id) {
    state.queue.push_back({Kind::Release, id});
}

void PostKey(std::string key, bool down) {
    state.queue.push_back({.kind = down ? Kind::KeyDown : Kind::KeyUp, .text = std::move(key)});
}

void PostText(std::string text) {
    state.queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void PostScroll(float notches) {
    state.queue.push_back({.kind = Kind::Scroll, .value = {0, notches}});
}

// Events not yet applied are dropped, then the listed touches end through the queue, so
// PointerReleased still shows in the next frame. Held keys go at once.
void ReleaseAll() {
    state.queue.clear();
    for (const Touch& touch : state.touches) PostRelease(touch.id);
    state.keysHeld.clear();
}

void BeginFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Delta is left out here, so it falls back to zero. Phases and pressed keys must be reset
    // before the queue is read, since MustWait would otherwise block on the last frame's values.
    for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    state.pressed = state.released = false;
    state.pointerDelta = Vec2(0);
    state.keysPressed.clear();
    state.typed.clear();
    state.scroll = 0;

    // Stops at the first event that must wait instead of passing it by, so that later ones keep
    // their order.
    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        Apply(state.queue.front());
        state.queue.pop_front();
    }
    state.axes.x = EaseAxis(state.axes.x, KeyHeld("a") || KeyHeld("left"), KeyHeld("d") || KeyHeld("right"));
    state.axes.y = EaseAxis(state.axes.y, KeyHeld("s") || KeyHeld("down"), KeyHeld("w") || KeyHeld("up"));
}

}  // namespace Engine::Input
