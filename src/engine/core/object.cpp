/*
 * Carries out an object's moves, searches and removal within the scene's tree. An object without a
 * parent stands in the world's root list, and Siblings hides that difference from the methods that
 * reorder. Creation, cloning, destruction and the refresh after a change of parent or visibility
 * are handed to World.
 */
#include "engine/core/object.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {

void Build(const std::function<void()>& make) {
    World::Get().Build(make);
}

Object& Object::Create(std::string name, Object* parent) {
    return World::Get().Create(std::move(name), parent);
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    World::Get().Refresh(*this);
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Describe() + " cannot be put below itself");
    // Read before the links change, since afterwards the world pose would follow from the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings goes by `parent`, so the object must leave the old list before the assignment and
    // join the new one after it.
    std::erase(Siblings(), this);
    parent = newParent;
    ++parentChanges;
    Siblings().push_back(this);
    Invalidate();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // Corrects the local scale by old over new world scale: local 1 below a parent of scale 2,
        // moved below one of 4, becomes 1 * 2 / 4 = 0.5. The lower bound avoids a division by
        // zero.
        SetLocalScale(LocalScale() * scale / glm::max(WorldScale(), Vec3(1e-12f)));
    }
    World::Get().Refresh(*this);
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw ContentError(fmt::format("{} has no child {}", Describe(), index));
    return *children[static_cast<std::size_t>(index)];
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places once the object is taken out: in A, B, C, moving A to 1 gives B, A, C,
// and 99 is clamped to 2, the last place.
void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
    return World::FindAmong(children, path);
}

Object& Object::Require(std::string_view path) const {
    if (Object* found = Find(path)) return *found;
    source.Within(name).Fail(fmt::format("nothing below it is named \"{}\"", path));
}

std::vector<Object*> Object::Subtree() {
    std::vector<Object*> found;
    std::vector<Object*> waiting{this};
    while (!waiting.empty()) {
        found.push_back(waiting.back());
        waiting.pop_back();
        // The list is used as a stack, so children go on in reverse to come off in order: with A
        // above a, and B beside A, the result is this, A, a, B.
        waiting.insert(waiting.end(), found.back()->children.rbegin(), found.back()->children.rend());
    }
    return found;
}

void Object::Notify(const std::function<void(Component&)>& call) {
    World::Notify(*this, call);
}

Object& Object::Clone(Object* newParent) const {
    return World::Get().Clone(*this, newParent);
}

void Object::Destroy(float delay) {
    if (delay > 0) {
        Scheduler::After(this, delay, [this] { Destroy(); });
    } else {
        World::Get().QueueDestruction(*this);
    }
}

void Object::KeepAcrossScenes() {
    if (parent) SetParent(nullptr);
    kept = true;
}

std::string Object::Describe() const {
    return fmt::format("\"{}\"", name);
}

bool Object::IsHeld() const {
    // The question climbs to the root, and only the root's `kept` counts: everything below a kept
    // root goes on while time is held.
    return Time::IsHeld() && (parent ? parent->IsHeld() : !kept);
}

Component& Object::Attach(Component::Factory factory) {
    Component& component = World::Get().Attach(*this, factory, {});
    World::Get().Bind(component);
    return component;
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : World::Get().roots;
}

void Object::ThrowMissing(const std::type_info& type) const {
    source.Within(name).Fail("has no " + TypeName(type));
}

}  // namespace Engine
