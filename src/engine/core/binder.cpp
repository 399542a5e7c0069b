/*
 * Gives a component its settings and finds the objects they name. Take records each key asked for,
 * and Finish compares that record with the data, so it must come after the last Take. Links are
 * handed to World as deferred calls, which later reach Resolve or ResolveList.
 */
#include "engine/core/binder.h"

#include "engine/core/world.h"

namespace Engine {
namespace {

Object* FindNearest(Object& from, std::string_view path) {
    for (Object* scope = &from; scope; scope = scope->Parent()) {
        if (scope->name == path) return scope;
        if (Object* found = scope->Find(path)) return found;
    }
    return World::FindAmong(World::Get().roots, path);
}

}  // namespace

Binder::Binder(Component& component, Data data) : component(component), data(std::move(data)) {}

Data Binder::Take(std::string_view key) {
    taken.emplace_back(key);
    return data[key];
}

const Data& Binder::TakeAll() {
    takenWhole = true;
    return data;
}

void Binder::Finish() const {
    // TakeAll records no keys, so there is nothing to compare.
    if (takenWhole) return;
    for (const Data& member : data.Members()) {
        if (std::find(taken.begin(), taken.end(), member.Key()) == taken.end()) {
            member.Fail(TypeName(typeid(component)) + " has no such setting");
        }
    }
}

void Binder::Defer(std::function<void()> link) {
    World::Get().DeferLink(std::move(link));
}

Object* Binder::Resolve(Object& from, const Data& setting, bool required) {
    // An absent setting still carries its key, which then serves as the object's name.
    const std::string name = setting ? setting.As<std::string>() : setting.Key();
    Object* found = name == "." ? &from : FindNearest(from, name);
    // An optional link may find nothing by its key, but a name written in the data must exist.
    if (!found && (required || setting)) setting.Fail("no object is named \"" + name + "\"");
    return found;
}

std::vector<Object*> Binder::ResolveList(Object& from, const Data& setting, bool required) {
    std::vector<Object*> found;
    if (setting.IsList()) {
        for (const Data& name : setting.Items()) found.push_back(Resolve(from, name, true));
    } else if (const Object* holder = Resolve(from, setting, required)) {
        found = holder->Children();
    }
    return found;
}

}  // namespace Engine
