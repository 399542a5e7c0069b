#include "race/vehicle/rolling_wheel.h"

void RollingWheel::OnLateFrame() {
    // Any faster, and the spokes would seem to stand still or turn backwards.
    constexpr float kMostDegreesPerFrame = 26;

    const Vec3 position = Self().Root().Position();
    const float travel = glm::distance(position, std::exchange(lastPosition, position));
    const float worldRadius = radius * Self().WorldScale().y;
    if (travel > 0 && worldRadius > 0)
        Self().Rotate({std::min(Degrees(travel / worldRadius), kMostDegreesPerFrame), 0, 0});
}
