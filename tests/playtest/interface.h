#pragma once

#include <optional>

#include "engine/prelude.h"

/// What a player can see and reach of the interface.
namespace Playtest {

/// A point at which a press reaches the first interface object of that name that is in reach.
std::optional<Vec2> FindPressPoint(std::string_view name);
/// The same for an object that is in plain view but does not answer, such as a greyed button.
std::optional<Vec2> FindUncoveredPoint(std::string_view name);
/// A point on each button that is in reach.
std::vector<Vec2> ButtonPoints();
/// The scene's name, then a line for each shown interface object: its name, a tab, its text.
std::string DescribeInterface();

}  // namespace Playtest
