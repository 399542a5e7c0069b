#pragma once

#include <array>
#include <typeindex>
#include <unordered_map>

#include "engine/core/scene.h"

namespace Engine {

/// Owns every object and takes its components through their life. Only the engine's core and frame loop talk to it.
class World {
public:
    static World& Get();

    // Making things.
    void Build(const std::function<void()>& make);
    Object& Create(std::string name, Object* parent, Data source = {});
    Component& Attach(Object& object, Component::Factory factory, Data source);
    void Bind(Component& component);
    void DeferLink(std::function<void()> link) { links.push_back(std::move(link)); }
    Object& Clone(const Object& original, Object* parent);

    // Calls the hooks that a change of showing or enabling has made due.
    void Refresh(Object& object);
    void Refresh(Component& component);

    // The frame.
    void RunFirstFrames();
    /// Calls a hook on every live component that has had its first frame and has the hook.
    void Run(FrameHook hook);
    /// Calls every component of every shown object.
    void NotifyAll(const std::function<void(Component&)>& call);
    static void Notify(Object& object, const std::function<void(Component&)>& call);

    // Ending things.
    void QueueDestruction(Object& object);
    void QueueRemoval(Component& component) { removals.emplace_back(component); }
    void RunDestructions();
    void DestroyScene();
    void DestroyEverything();

    /// The least deep object with that name or path among `tops` and below them.
    static Object* FindAmong(const std::vector<Object*>& tops, std::string_view path);

    std::vector<Object*> roots;
    std::vector<Component*> components;  ///< In the order of creation.
    std::vector<ComponentKind> kinds;    ///< In the order in which each type was first made.

private:
    void ResolveLinks();
    void Abandon();
    Object& CopyTree(const Object& original, Object* parent, std::vector<std::pair<Component*, Component*>>& copies);
    void End(Component& component);
    void End(Object& object);
    void Sweep();
    /// Takes out of `list`, which is in the order of creation, the components of `gone`, whose orders are sorted.
    static void EraseInOrder(std::vector<Component*>& list, const std::vector<std::uint64_t>& gone);

    // Only the live components are walked each frame: a town of hidden pieces costs nothing until it is shown.
    void Enlist(Component& component);
    void Muster();

    /// The components that one frame hook is called on.
    struct Roster {
        std::vector<Component*> members;  ///< Live and past their first frame, in the order of creation.
        std::vector<Component*> joining;  ///< Bound for `members` at the start of the next walk.
        std::size_t* walk = nullptr;      ///< Where a walk of `members` in progress stands.
    };

    std::vector<Component*> waiting;  ///< Live and waiting for a first frame, in the order of creation.
    std::size_t* waitingWalk = nullptr;
    std::array<Roster, kFrameHooks> rosters;
    std::size_t stale = 0;  ///< Listed components that are no longer live.
    std::uint64_t lastOrder = 0;
    std::unordered_map<std::type_index, std::uint32_t> kindOfType;

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Ref<Object>> destructions;
    std::vector<Ref<Component>> removals;
    // What has ended since the last sweep, so that a sweep costs what went rather than what stays.
    std::vector<Object*> endedObjects;
    std::vector<Component*> endedComponents;

    // The build in progress.
    int buildDepth = 0;
    std::vector<Object*> newObjects;
    std::vector<Component*> newComponents;
    std::vector<std::function<void()>> links;
};

}  // namespace Engine
