#pragma once

#include "frame/singletons.h"

/// Lets templates use each of these components under its class name, without its namespaces.
template <class... T>
void RegisterByName() {
    (RegisterComponent<T>(Singletons::ShortName(typeid(T))), ...);
}
