/*
 * Makes objects and components inside builds, which may nest. Create and Attach register what they
 * make at once and also note it for the build in progress. When the outermost build's callback
 * returns, the deferred links run first, then the new components become ready, and then Refresh
 * calls the hooks that are due. If the outermost build throws, all that was noted is queued for
 * destruction instead. Clone is such a build too.
 */
#include "engine/core/binder.h"
#include "engine/core/world.h"

namespace Engine {

void World::Build(const std::function<void()>& make) {
    const bool outermost = buildDepth++ == 0;
    try {
        make();
        if (outermost) ResolveLinks();
    } catch (...) {
        if (--buildDepth == 0) Abandon();
        throw;
    }
    // An inner build leaves its components and links to the outermost one, so that none becomes
    // ready before all that is made together exists.
    if (--buildDepth > 0) return;

    newObjects.clear();
    // The list is taken before any hook runs, because a hook may start a build of its own, which
    // now counts as outermost and fills `newComponents` afresh.
    const std::vector<Component*> built = std::exchange(newComponents, {});
    // Two passes, so that a hook finds every other component of this build marked ready.
    for (Component* component : built) component->ready = true;
    for (Component* component : built) Refresh(*component);
}

void World::ResolveLinks() {
    // Moved out first, so that a link that defers another cannot grow the vector being walked.
    for (const auto& link : std::exchange(links, {})) link();
}

void World::Abandon() {
    links.clear();
    for (Component* component : std::exchange(newComponents, {})) QueueRemoval(*component);
    for (Object* object : std::exchange(newObjects, {})) QueueDestruction(*object);
}

Object& World::Create(std::string name, Object* parent, Data source) {
    Object& object = *objects.emplace_back(std::make_unique<Object>());
    object.slot = objects.size() - 1;
    object.name = std::move(name);
    object.source = std::move(source);
    object.parent = parent;
    object.activeInTree = !parent || parent->activeInTree;
    object.Siblings().push_back(&object);
    // An object made outside a build is not noted, so a later build that fails does not destroy
    // it.
    if (buildDepth > 0) newObjects.push_back(&object);
    return object;
}

Component& World::Attach(Object& object, Component::Factory factory, Data source) {
    Component& component = *object.components.emplace_back(factory());
    component.object = &object;
    // Orders start at 1 and only rise, so the lists appended to below stay sorted by them.
    component.order = ++lastOrder;
    component.factory = factory;
    component.source = std::move(source);
    components.push_back(&component);
    // A new type gets the next index in `kinds`, the third type 2; a known type keeps the index it
    // has.
    const auto [kind, isNew] = kindOfType.try_emplace(typeid(component), static_cast<std::uint32_t>(kinds.size()));
    if (isNew) kinds.push_back({&typeid(component), {}});
    component.kind = kind->second;
    kinds[component.kind].members.push_back(&component);
    newComponents.push_back(&component);
    return component;
}

void World::Bind(Component& component) {
    const Object& object = *component.object;
    // A component attached by code has no data, but its errors still name the object's file.
    Binder binder(component, component.source ? component.source : object.source.Within(object.name)[""]);
    if (component.source.IsObject()) binder.Value("enabled", component.enabled);
    component.Bind(binder);
    binder.Finish();
}

Object& World::Clone(const Object& original, Object* parent) {
    Object* clone = nullptr;
    Build([&] {
        std::vector<std::pair<Component*, Component*>> copies;
        clone = &CopyTree(original, parent, copies);
        // All copies are bound from their data first. CopyFrom then lays the original's present
        // state over that, so changes made since the original was bound win.
        for (const auto& [copy, from] : copies) Bind(*copy);
        for (const auto& [copy, from] : copies) {
            copy->enabled = from->enabled;
            copy->CopyFrom(*from);
        }
    });
    return *clone;
}

Object& World::CopyTree(const Object& original, Object* parent,
                        std::vector<std::pair<Component*, Component*>>& copies) {
    // Taken before Create, because `parent` may be `original` itself: the new copy would then join
    // the children being walked and be cloned in turn.
    const std::vector<Object*> children = original.children;
    Object& copy = Create(original.name, parent, original.source);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(original.activeSelf);
    for (const auto& component : original.components) {
        copies.emplace_back(&Attach(copy, component->factory, component->source), component.get());
    }
    for (const Object* child : children) CopyTree(*child, &copy, copies);
    return copy;
}

}  // namespace Engine
