#pragma once

#include <vector>

#include "playtest/driver.h"

namespace Bench {

/// One scene, and what is done in it while its frames are timed.
struct Case {
    std::string_view scene;
    std::string_view preferences;  ///< The stored progress that leads to the scene's heaviest level.
    void (*play)(Playtest::Driver&);
    float loadBudget = 150;  ///< Milliseconds.
};

const std::vector<Case>& Cases();

}  // namespace Bench
