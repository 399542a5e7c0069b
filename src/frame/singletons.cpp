/*
 * Holds the parts of the singleton templates that need no type parameter.
 */
#include "frame/singletons.h"

#include <fmt/core.h>

namespace Singletons {

std::string ShortName(const std::type_info& type) {
    // The colon is sought backwards from the first `<`: "A::B<C::D>" gives "B<C::D>". A name
    // without colons stays whole, as npos + 1 is 0.
    const std::string name = TypeName(type);
    // The namespaces of a template's arguments do not count.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void Dismiss(Object& duplicate) {
    duplicate.Hide();
    duplicate.Destroy();
}

void LogFound(const Component& instance) {
    LogInfo(fmt::format("[Singleton] Found instance of '{}': {}", TypeName(typeid(instance)), instance.Self().name));
}

void LogCreated(const Component& instance) {
    LogInfo(fmt::format("[Singleton] An instance of '{}' was created: {}", TypeName(typeid(instance)),
                        instance.Self().Describe()));
}

}  // namespace Singletons
