#pragma once

#include "engine/core/data.h"
#include "engine/core/scheduler.h"

namespace Engine {

class Binder;
class Collider;
class Component;

/// The hooks of every frame. Each is walked over only the components whose type has one of its own: most
/// components, such as renderers and colliders, have none, and a busy scene holds thousands of them.
enum class FrameHook : std::uint8_t { PhysicsStep, Frame, LateFrame };
inline constexpr std::size_t kFrameHooks = 3;

template <class T>
std::unique_ptr<Component> MakeComponent();
class Object;
struct Collision;

/// One behaviour of an object. The engine calls the hooks below, in the order in which components were made.
class Component : public Owner {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// The object that carries this component.
    Object& Self() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled on an object that is shown.
    bool IsLive() const { return live; }
    /// Counts up in the order in which components were made.
    std::uint64_t CreationOrder() const { return order; }
    /// Takes the component off its object at the end of the frame.
    void Remove();

    /// Runs a routine's first stretch now. It ends with the component, or when the object is hidden.
    Task Start(Routine routine);
    void StopRoutines() const { Scheduler::StopRoutines(this); }
    /// Calls back after scaled seconds, even if the object is hidden by then.
    Task After(float seconds, std::function<void()> call) const {
        return Scheduler::After(this, seconds, std::move(call));
    }
    template <class Derived>
    Task After(float seconds, void (Derived::*method)()) {
        return After(seconds, BindTo(static_cast<Derived*>(this), method));
    }
    void CancelDelayedCalls() const { Scheduler::CancelDelayedCalls(this); }

    std::string Describe() const override;
    bool IsHeld() const override;

    /// Declares the settings: values come from the template, objects are found by the setting's name.
    virtual void Bind(Binder& /*settings*/) {}
    /// On a clone, after `Bind`: takes over what has changed in `original`, of the same type, since it was made.
    virtual void CopyFrom(const Component& /*original*/) {}

    /// Once, when the object is first shown. Its whole tree stands and every setting is in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class World;
    template <class T>
    friend std::unique_ptr<Component> MakeComponent();

    Object* object = nullptr;
    Factory factory = nullptr;  ///< With `source`, makes this component again on a clone.
    Data source;
    std::uint64_t order = 0;  ///< Counts up in the order of creation.
    bool enabled = true;
    bool ready = false;  ///< Its settings are in place.
    bool created = false;
    bool live = false;
    bool started = false;
    bool removed = false;
    bool hasRoutines = false;
    bool waiting = false;  ///< Listed for a first frame.
    bool running = false;  ///< Listed for the hooks of every frame that it has.
    /// One bit for each `FrameHook` that its type has of its own.
    std::uint8_t frameHooks = (1 << kFrameHooks) - 1;
    std::uint32_t kind = 0;  ///< Its place among the component kinds of the world.
};

/// The frame hooks that a type has of its own, or from a base between it and `Component`: where it has none, the
/// name finds the member of `Component` itself.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
    using Inherited = void (Component::*)();
    const auto own = [](bool inherited, FrameHook hook) { return inherited ? 0 : 1 << static_cast<int>(hook); };
    return static_cast<std::uint8_t>(
        own(std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>, FrameHook::PhysicsStep) |
        own(std::is_same_v<decltype(&T::OnFrame), Inherited>, FrameHook::Frame) |
        own(std::is_same_v<decltype(&T::OnLateFrame), Inherited>, FrameHook::LateFrame));
}

template <class T>
std::unique_ptr<Component> MakeComponent() {
    auto made = std::make_unique<T>();
    made->frameHooks = FrameHooksOf<T>();
    return made;
}

/// The full name of a type, namespaces included.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
