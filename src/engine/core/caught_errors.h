#pragma once

#include "engine/core/event.h"

namespace Engine {

/// A callback threw and play went on: the message, and whose callback it was. Listeners must not throw.
inline Event<const std::string&, const std::string&> errorCaught;

}  // namespace Engine
