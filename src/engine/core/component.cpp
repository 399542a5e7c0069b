/*
 * Passes a component's requests on to World and Scheduler, and names it for messages.
 */
#include "engine/core/component.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace Engine {

void Component::SetEnabled(bool on) {
    enabled = on;
    World::Get().Refresh(*this);
}

void Component::Remove() {
    World::Get().QueueRemoval(*this);
}

Task Component::Start(Routine routine) {
    // On an inactive object the routine is not handed to the scheduler, and the caller gets a
    // default Task.
    if (!object->IsActive()) return {};
    hasRoutines = true;
    return Scheduler::Start(this, std::move(routine));
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", TypeName(typeid(*this)), object->Describe());
}

bool Component::IsHeld() const {
    return object->IsHeld();
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the free; a failed demangling gives null,
    // and the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace Engine
