/*
 * Searches the scene's tree and switches scenes. Load only checks and records a request; the frame
 * loop carries it out through RunRequestedLoad, so the objects of the running scene stay in place
 * until then. The searches walk the tree from the roots and return shown objects in tree order.
 */
#include "engine/core/scene.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

// `field` chooses which string of the object is compared, so names and tags share one search.
std::vector<Object*> FindShown(const std::string Object::*field, std::string_view value) {
    std::vector<Object*> found;
    for (Object* root : RootObjects()) {
        for (Object* object : root->Subtree()) {
            if (object->IsActive() && object->*field == value) found.push_back(object);
        }
    }
    return found;
}

Object* First(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

Object* FindObject(std::string_view name) {
    return First(FindShown(&Object::name, name));
}

Object* FindWithTag(std::string_view tag) {
    return First(FindAllWithTag(tag));
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
    return FindShown(&Object::tag, tag);
}

const std::vector<Object*>& RootObjects() {
    return World::Get().roots;
}

const std::vector<Component*>& AllComponents() {
    return World::Get().components;
}

const std::vector<ComponentKind>& ComponentKinds() {
    return World::Get().kinds;
}

namespace Scenes {
namespace {

struct Request {
    int index;
    LoadMode mode;
};

std::vector<SceneEntry> entries;
std::optional<Request> request;
int active = -1;

}  // namespace

void SetList(std::vector<SceneEntry> list) {
    entries = std::move(list);
}

const std::vector<SceneEntry>& List() {
    return entries;
}

void Load(std::string_view name, LoadMode mode) {
    // Of several scenes with the same name the first is taken.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
    if (found == entries.end()) throw ContentError(fmt::format("no scene is named \"{}\"", name));
    Load(static_cast<int>(found - entries.begin()), mode);
}

void Load(int index, LoadMode mode) {
    if (index < 0 || index >= std::ssize(entries)) throw ContentError(fmt::format("there is no scene {}", index));
    request = Request{index, mode};
}

// Before the first single load `active` is -1, so this throws ContentError.
void Reload() {
    Load(active);
}

int ActiveIndex() {
    return active;
}

std::string ActiveName() {
    return active < 0 ? "" : entries[static_cast<std::size_t>(active)].name;
}

bool RunRequestedLoad() {
    if (!request) return false;
    const auto [index, mode] = *request;
    // Cleared before any scene code runs, so that a Load called by a listener or by the build is
    // kept for the next call.
    request.reset();

    if (mode == LoadMode::Single) {
        World::Get().DestroyScene();
        // Slow motion belongs to the scene that started it.
        Time::SetSlowMotion(1);
        unloaded.Raise();
        // Set after `unloaded` is raised, so its listeners still read the old scene's index. An
        // additive load skips this whole block and leaves the active scene as it is.
        active = index;
    }
    // A standard exception from the build is logged without an owner; `loaded` is still raised and
    // the answer is still true.
    Attempt(nullptr, [&build = entries[static_cast<std::size_t>(index)].build] { Build(build); });
    loaded.Raise();
    return true;
}

}  // namespace Scenes
}  // namespace Engine
