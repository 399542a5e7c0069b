/*
 * Clears a car park by planning on flat rectangles and acting through swipes. Play waits until the
 * cars stand still, asks NextMove for a car whose swept ground touches no obstacle and no other
 * parked car, swipes it, and waits for the outcome. The plan is made afresh for each car, because
 * every departure can open a way for another.
 */
#include "playtest/pilots/parking_jam.h"

#include "engine/render/camera.h"
#include "minigames/parking_jam/car_way_point_mover.h"
#include "minigames/parking_jam/collision_detection.h"
#include "minigames/parking_jam/player.h"

namespace Playtest::ParkingJam {
namespace {

using ::ParkingJam::Scripts::CarWayPointMover;
using ::ParkingJam::Scripts::CollisionDetection;
using ::ParkingJam::Scripts::Player;

constexpr float kSwipeLength = 160;  ///< Screen units.
constexpr float kSwipeSeconds = 0.12f;
constexpr float kReach = 40;     ///< Units: far beyond the lot.
constexpr float kSlack = 0.05f;  ///< Cars standing side by side do not block each other.

struct Area {
    Vec2 min, max;  ///< On the ground: x and z.

    bool Overlaps(const Area& other) const {
        // An overlap of up to kSlack on either axis does not count: x ranges 0 to 2 and 1.96 to 4
        // pass as apart, since 1.96 is not below 1.95.
        return min.x < other.max.x - kSlack && other.min.x < max.x - kSlack && min.y < other.max.y - kSlack &&
               other.min.y < max.y - kSlack;
    }
};

Area Footprint(const Object& object) {
    const Bounds bounds = object.Require<Collider>().WorldBounds();
    return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
}

bool IsParked(const Player& car) {
    return car.Self().IsActive() && !car.Self().Require<CarWayPointMover>().shallMovedWithWayPoint;
}

/// The ground that a car covers on its way out.
Area Sweep(const Area& from, Vec3 direction) {
    Area way = from;
    const Vec2 step(direction.x * kReach, direction.z * kReach);
    // Joins the footprint with its copy kReach further on: x from 1 to 2, driven towards positive
    // x, becomes 1 to 42, while z stays as it was.
    way.min = glm::min(from.min, from.min + step);
    way.max = glm::max(from.max, from.max + step);
    return way;
}

// Independent of IsParked: a car that moves but does not yet follow the way points is both, and
// Play lets that state end before it plans.
bool IsDriving(const Player& car) {
    return car.isSelectedCar && car.shallMove;
}

}  // namespace

std::optional<std::pair<Player*, Vec3>> NextMove() {
    std::vector<Player*> parked = FindComponents<Player>();
    std::erase_if(parked, [](const Player* car) { return !IsParked(*car); });
    std::vector<Area> obstacles;
    for (const Object* obstacle : FindAllWithTag(CollisionDetection::kObstacleTag))
        obstacles.push_back(Footprint(*obstacle));
    for (Player* car : parked) {
        const Vec3 axis = car->horizontalSwipe ? kRight : kForward;
        // A car moves along one axis but may leave by either end; the first clear end of the first
        // such car wins.
        for (const Vec3 direction : {axis, -axis}) {
            const Area way = Sweep(Footprint(car->Self()), direction);
            const auto blocks = [&](const Area& area) { return way.Overlaps(area); };
            const bool clear =
                std::ranges::none_of(obstacles, blocks) && std::ranges::none_of(parked, [&](const Player* other) {
                    // The sweep includes the car's own footprint, so without this test each car
                    // would block itself.
                    return other != car && blocks(Footprint(other->Self()));
                });
            if (clear) return std::pair(car, direction);
        }
    }
    return std::nullopt;
}

void Swipe(Driver& driver, const Player& car, Vec3 direction) {
    const Camera& camera = *Camera::Main();
    const Vec3 from = camera.WorldToScreenPoint(car.Self().Position());
    // Projecting a second point one step along the way turns the world direction into a screen
    // direction under any camera angle; the distance between the two points is dropped by the
    // normalizing.
    const Vec3 to = camera.WorldToScreenPoint(car.Self().Position() + direction);
    const Vec2 start(from.x, from.y);
    driver.Press(start);
    driver.Move(start + Normalized(Vec2(to.x, to.y) - start) * kSwipeLength, kSwipeSeconds);
    driver.Release();
}

void Play(Driver& driver) {
    driver.Wait(0.3f);
    for (;;) {
        std::vector<Player*> cars = FindComponents<Player>();
        if (std::ranges::none_of(cars, [](const Player* car) { return IsParked(*car); })) break;
        // One car at a time: a car still on its way could block the next one's path.
        driver.Until([&] { return std::ranges::none_of(cars, [](const Player* car) { return IsDriving(*car); }); }, 5,
                     "the cars to stop");
        const auto move = NextMove();
        if (!move) throw Failure("every car in the park is blocked");
        const auto& [car, direction] = *move;
        Swipe(driver, *car, direction);
        const Ref<Object> leaving = &car->Self();
        // The reference is tested first, so that the car is not read once its object is gone.
        driver.Until([&] { return !leaving || !IsParked(*car) || !IsDriving(*car); }, 5, "the car to leave");
        // A car that still exists, is parked and has stopped did not get out, although NextMove
        // had found its way clear.
        if (leaving && IsParked(*car)) throw Failure(leaving->name + " bumped into something on a clear way");
    }
    driver.Until("levelCompleteParent", 10);
}

}  // namespace Playtest::ParkingJam
