#include "playtest/interface.h"

namespace Playtest {

std::optional<Vec2> FindPressPoint(std::string_view) {
    return std::nullopt;
}

std::vector<Vec2> ButtonPoints() {
    return {};
}

std::string DescribeInterface() {
    return "scene " + Scenes::ActiveName() + "\n";
}

}  // namespace Playtest
