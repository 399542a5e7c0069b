/*
 * Turns the road's children into an ordered list once, on creation, and answers from that list
 * which point comes next and where the road ends.
 */
#include "minigames/parking_jam/way_points.h"

namespace ParkingJam::Scripts {

void WayPoints::OnCreate() {
    wayPointList.clear();
    for (int index = 0; index < Self().ChildCount(); ++index) wayPointList.emplace_back(&Self().Child(index));
}

Ref<Object> WayPoints::GetNextWayPoint(const Ref<Object>& wayPoint) const {
    if (wayPointList.empty()) return {};
    if (!wayPoint) return wayPointList.front();
    const auto found = std::ranges::find(wayPointList, wayPoint);
    // With points A, B and C, B leads to C, and both C and an object not on the list give C.
    if (found == wayPointList.end() || std::next(found) == wayPointList.end()) return wayPointList.back();
    return *std::next(found);
}

Vec3 WayPoints::GetFinalDestination() const {
    return wayPointList.empty() ? Self().Position() : wayPointList.back()->Position();
}

}  // namespace ParkingJam::Scripts
