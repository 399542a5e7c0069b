#pragma once

#include <algorithm>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {

/// The shown objects of the scene are searched; hidden ones are not.
Object* FindObject(std::string_view name);
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);
/// The objects at the top of the tree, shown or not.
const std::vector<Object*>& RootObjects();
/// Every component, shown or not, in the order of creation.
const std::vector<Component*>& AllComponents();

/// The components of one concrete type, shown or not, in the order of creation.
struct ComponentKind {
    const std::type_info* type = nullptr;
    std::vector<Component*> members;
    std::vector<Component*> live;  ///< Those that are live (enabled on a shown object), in the order of creation.
};
/// A search for a type reads the members of the kinds that are of it, and nothing of the thousands of others.
const std::vector<ComponentKind>& ComponentKinds();

namespace Detail {

/// The components of type `T` in one list of each kind that `keep` accepts, in the order of creation.
template <class T, class Keep>
std::vector<T*> FindOfType(std::vector<Component*> ComponentKind::*list, Keep keep) {
    std::vector<T*> found;
    int kindsFound = 0;
    for (const ComponentKind& kind : ComponentKinds()) {
        if (kind.members.empty() || !dynamic_cast<T*>(kind.members.front())) continue;
        ++kindsFound;
        for (Component* component : kind.*list) {
            if (keep(*component)) found.push_back(dynamic_cast<T*>(component));
        }
    }
    if (kindsFound > 1) std::ranges::sort(found, {}, [](const T* match) { return match->CreationOrder(); });
    return found;
}

}  // namespace Detail

/// The components of shown objects that are of type `T`, in the order of creation.
template <class T>
std::vector<T*> FindComponents() {
    return Detail::FindOfType<T>(&ComponentKind::members,
                                 [](const Component& component) { return component.Self().IsActive(); });
}

/// The live components of type `T`, in the order of creation. Reads nothing of the hidden or disabled ones, so a
/// town of hidden pieces costs a search nothing.
template <class T>
std::vector<T*> FindLiveComponents() {
    return Detail::FindOfType<T>(&ComponentKind::live, [](const Component&) { return true; });
}

template <class T>
T* FindComponent() {
    const std::vector<T*> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

struct SceneEntry {
    std::string name;
    std::function<void()> build;  ///< Creates the scene's objects, inside a `Build`.
};

enum class LoadMode { Single, Additive };

namespace Scenes {

/// A scene's place in the list is its build index.
void SetList(std::vector<SceneEntry> list);
const std::vector<SceneEntry>& List();

/// Asks for a scene, which replaces this one at the end of the frame. Of several requests the last holds.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
void Load(int index, LoadMode mode = LoadMode::Single);
void Reload();

/// -1 and empty before the first load.
int ActiveIndex();
std::string ActiveName();

/// The old scene's objects are gone and the new one's are not yet made.
inline Event<> unloaded;
/// Every shown object of the new scene has had its `OnCreate`.
inline Event<> loaded;

/// For the frame loop. Answers whether a scene was loaded.
bool RunRequestedLoad();

}  // namespace Scenes
}  // namespace Engine
