#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// A timed sequence, written as a coroutine and run with `Component::Start`. It may wait for `Seconds`, `RealSeconds`,
/// `NextFrame` or another routine. Make it a member or free function that takes its arguments by value, never a
/// capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        double secondsLeft = 0;
        bool realTime = false;
        std::uint64_t waitFrame = 0;  ///< The frame in which the wait began, which does not count towards it.
        Handle inner;                 ///< The routine that this one waits for.
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Time that has passed, of each kind.
    struct Elapsed {
        double seconds = 0;
        double realSeconds = 0;
    };
    /// What the routine waits for now: it may be due once this much time of its kind has passed, counted from the
    /// frame after the one that it was last advanced in.
    struct Waiting {
        double dueAfter = 0;
        bool realTime = false;
    };

    /// Runs the first stretch.
    void Begin() { handle.resume(); }
    /// Counts the time since it was last advanced towards the current wait, unless that began in this frame, and
    /// when the wait is over runs on to the next.
    void Advance(const bool& stopped, Elapsed elapsed);
    Waiting Current() const;
    bool IsDone() const { return handle.done(); }
    /// Throws what ended the routine early, if anything did.
    void RethrowError() const;

    bool await_ready() {
        Begin();
        return IsDone();
    }
    void await_suspend(Handle outer) const { outer.promise().inner = handle; }
    void await_resume() const { RethrowError(); }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    Wait(float seconds, bool realTime) : seconds(seconds), realTime(realTime) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    float seconds;
    bool realTime;
};

inline Wait Seconds(float seconds) {
    return {seconds, false};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, true};
}
inline Wait NextFrame() {
    return {0, true};
}

}  // namespace Engine
