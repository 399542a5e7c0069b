#pragma once

#include "frame/singletons.h"

namespace ParkingJam::Scripts {

/// The exit road: its child objects, in order, are the points a leaving car drives through.
class WayPoints : public project::climber::Singleton<WayPoints> {
public:
    void OnCreate() override;

    /// The first point for none; after the last, the last again. None on a road without points, as in a preview.
    Ref<Object> GetNextWayPoint(const Ref<Object>& wayPoint) const;
    Vec3 GetFinalDestination() const;

    std::vector<Ref<Object>> wayPointList;
};

}  // namespace ParkingJam::Scripts
