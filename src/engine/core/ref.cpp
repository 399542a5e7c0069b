/*
 * Holds the failure paths of Ref and Attempt: an empty reference throws, and a caught error is
 * logged and then raised to the listeners of errorCaught.
 */
#include "engine/core/ref.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/caught_errors.h"
#include "engine/core/log.h"

namespace Engine {

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that is not set, or whose object is destroyed");
}

void ReportError(const Owner* owner, const std::exception& error) {
    LogError(owner ? fmt::format("{}: {}", owner->Describe(), error.what()) : error.what());
    errorCaught.Raise(error.what(), owner ? owner->Describe() : "");
}

}  // namespace Engine
