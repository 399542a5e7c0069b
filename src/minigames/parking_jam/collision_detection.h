#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace ParkingJam::Scripts {

/// Answers a car's contacts: another car or an obstacle is a bump; anything else ends the level.
class CollisionDetection : public Component {
public:
    static constexpr std::string_view kCarTag = "Car";
    static constexpr std::string_view kObstacleTag = "Obstacle";

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ParkingJam::Scripts
