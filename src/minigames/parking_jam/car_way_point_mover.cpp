/*
 * Drives a car along the exit road after GameManager has handed it over. The manager asks for the
 * nearest waypoint, stores it as the current one and raises the flag. From then on each frame
 * steps toward that point, and on reaching it takes the next one from the road and turns the car.
 */
#include "minigames/parking_jam/car_way_point_mover.h"

#include "minigames/parking_jam/game_manager.h"
#include "minigames/parking_jam/way_points.h"

namespace ParkingJam::Scripts {

void CarWayPointMover::OnFirstFrame() {
    waypointInstance = &WayPoints::Instance();
    finalDestination = waypointInstance->GetFinalDestination();
}

const WayPoints& CarWayPointMover::Road() const {
    // A car may be asked for its nearest point before its own first frame, in the frame in which it is taken.
    return waypointInstance ? *waypointInstance : WayPoints::Instance();
}

Ref<Object> CarWayPointMover::GetClosestWayPoint() const {
    const Vec3 position = Self().Position();
    Object* closest = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Object>& point : Road().wayPointList) {
        const float distance = glm::distance(position, point->Position());
        if (distance < nearest) std::tie(closest, nearest) = std::pair(point.Get(), distance);
    }
    return closest;
}

void CarWayPointMover::OnFrame() {
    if (!shallMovedWithWayPoint || !currentWayPoint) return;
    if (glm::distance(Self().Position(), finalDestination) < kArrived) {
        // Lowering the flag first means that the car is counted off only once.
        shallMovedWithWayPoint = false;
        GameManager::Instance->SetPendingCarAmount();
        Self().Hide();
        return;
    }
    const Vec3 target = currentWayPoint->Position();
    const Vec3 way = target - Self().Position();
    const float step = moveSpeed * Time::Delta();
    // The last step is cut to land on the point: at 15 units a second a 0.02 s frame allows 0.3,
    // so with 0.2 left the car stops exactly there instead of overshooting.
    Self().SetPosition(glm::length(way) <= step ? target : Self().Position() + Normalized(way) * step);
    if (glm::distance(Self().Position(), target) >= kArrived) return;
    currentWayPoint = waypointInstance->GetNextWayPoint(currentWayPoint);
    const Vec3 ahead = currentWayPoint->Position() - Self().Position();
    // Height is dropped so that the car turns without pitching, and a point straight above or
    // below gives no heading to turn to.
    if (glm::length(Vec3(ahead.x, 0, ahead.z)) > kArrived) {
        Tweens::Rotate(Self(), ToEuler(LookRotation(Vec3(ahead.x, 0, ahead.z))), kTurnSeconds);
    }
}

}  // namespace ParkingJam::Scripts
