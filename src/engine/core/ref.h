#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

/// Something with a lifetime that others can watch. Subscriptions, routines, tweens and callbacks belong to an owner
/// and end with it. Objects and components are owners; a plain class becomes one by deriving from this.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { *alive = false; }

    /// Names the owner in error messages.
    virtual std::string Describe() const { return "a service"; }
    /// Whether its timed work stands still because the game is held (see `Time::SetHeld`).
    virtual bool IsHeld() const { return false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A pointer that reads as empty once its target is destroyed. Going through an empty one throws, which ends the
/// current callback with a logged error rather than the game with a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target(target), alive(target ? static_cast<const Owner*>(target)->alive : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef();
        return target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

void ReportError(const Owner* owner, const std::exception& error);

/// Runs one of `owner`'s callbacks. What it throws is logged with the owner's name, and play goes on.
template <class F>
void Attempt(const Owner* owner, F&& callback) {
    try {
        std::forward<F>(callback)();
    } catch (const std::exception& error) {
        ReportError(owner, error);
    }
}

/// Makes a plain callable of a method of `self`; any other callable is handed back as it is.
template <class Self, class F>
auto BindTo(Self* self, F callback) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return std::bind_front(callback, self);
    } else {
        return callback;
    }
}

/// Wraps a method or lambda for handing to a service: once `owner` is gone, the answer is dropped.
template <class Self, class F>
auto Guard(Self* owner, F callback) {
    return [life = Ref<const Owner>(owner), call = BindTo(owner, std::move(callback))](auto&&... args) {
        if (life) Attempt(life, [&] { call(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace Engine
