#pragma once

#include "engine/core/object.h"

namespace Engine {

/// Lets templates give an object this component under `key`.
void RegisterComponent(std::string key, Component::Factory factory);

template <class T>
void RegisterComponent(std::string key) {
    RegisterComponent(std::move(key), &MakeComponent<T>);
}

/// Sees the new tree before any `OnCreate`: the place to attach components and to change settings.
using Prepare = std::function<void(Object&)>;

/// Creates the objects of the template file `name`.json. The format is told in docs/engine.md.
Object& Spawn(std::string_view name, Object* parent = nullptr, const Prepare& prepare = {});
/// The same at a place in the world, at the top of the tree.
Object& SpawnAt(std::string_view name, Vec3 position, Quat rotation = kNoRotation);
/// Creates the one object that `description` describes, with all below it.
Object& Spawn(const Data& description, Object* parent = nullptr, const Prepare& prepare = {});

}  // namespace Engine
