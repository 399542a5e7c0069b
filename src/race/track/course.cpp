/*
 * Turns a list of stretches into path points, each stretch starting from the position and heading
 * where the last one ended.
 */
#include "race/track/course.h"

namespace {

constexpr float kPointSpacing = 2;

float Eased(float share) {
    return glm::smoothstep(0.0f, 1.0f, share);
}

}  // namespace

void Read(const Data& data, Stretch& stretch) {
    auto numbers = data.As<std::vector<float>>();
    if (numbers.empty() || numbers.size() > 3 || numbers[0] <= 0) data.Fail("expected [length, turn, rise]");
    // Left-out numbers become zero, so [10] is straight and level.
    numbers.resize(3);
    stretch = {numbers[0], numbers[1], numbers[2]};
}

Course::Course(const std::vector<Stretch>& stretches) {
    for (const Stretch& stretch : stretches) {
        // Rounding up keeps the spacing at or below kPointSpacing: a length of 5 gives three steps
        // of about 1.67.
        const float steps = std::ceil(stretch.length / kPointSpacing);
        Vec3 position = points.back().position;
        const float floor = position.y;
        for (int step = 1; step <= static_cast<int>(steps); ++step) {
            const float share = static_cast<float>(step) / steps;
            // The bearing is taken at the middle of the step: a turn of 90 in two steps uses about
            // 14 and 76 degrees.
            const float bearing = heading + stretch.turn * Eased(share - 0.5f / steps);
            position += FromEuler({0, bearing, 0}) * kForward * (stretch.length / steps);
            // Height is set from the stretch's start, not added up, so it ends at exactly the full
            // rise.
            position.y = floor + stretch.rise * Eased(share);
            points.push_back({position});
        }
        heading += stretch.turn;
    }
}
