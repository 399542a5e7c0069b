#pragma once

#include <istream>

#include "playtest/driver.h"

namespace Playtest {

/// Follows a script, a command a line; "#" starts a comment. A `Failure` names the line.
void RunScript(Driver& driver, std::istream& script);

}  // namespace Playtest
