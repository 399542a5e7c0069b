#include "engine/render/environment.h"

#include <limits>

namespace Engine {

// Going by the root keeps the thickest fog of the game clear around the player, and the thinnest still a haze.
float Environment::FogReach() const {
    constexpr float kReachAtDensityOne = 30;
    return fog && fogDensity > 0 ? kReachAtDensityOne / std::sqrt(fogDensity) : std::numeric_limits<float>::infinity();
}

}  // namespace Engine
