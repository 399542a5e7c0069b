#pragma once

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

template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (Component* component : AllComponents()) {
        if (!component->Self().IsActive()) continue;
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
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
