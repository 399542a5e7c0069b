#pragma once

#include "engine/prelude.h"

namespace ParkingJam::Scripts {

class WayPoints;

/// Takes a car that reached the exit road along the waypoints to the road's end, and counts it off there.
class CarWayPointMover : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The nearest waypoint; of two as near, the earlier in the chain.
    Ref<Object> GetClosestWayPoint() const;

    Ref<WayPoints> waypointInstance;  ///< The exit road.
    Ref<Object> currentWayPoint;
    bool shallMovedWithWayPoint = false;

private:
    const WayPoints& Road() const;

    static constexpr float kArrived = 0.1f;  ///< Units.
    static constexpr float kTurnSeconds = 0.15f;

    float moveSpeed = 15;  ///< Units a second.
    Vec3 finalDestination{0};
};

}  // namespace ParkingJam::Scripts
