/*
 * Stands an object on its level's track when it is created, turned along the road and shifted
 * sideways.
 */
#include "minigames/car_evolution/path_placement.h"

#include "engine/path/bezier_path.h"

namespace CarEvolution {

void PathPlacement::Bind(Binder& settings) {
    settings.Required("distance", distance);
    settings.Value("offset", offset);
}

void PathPlacement::OnCreate() {
    const Object* track = Self().Root().Find("Path");
    const auto* path = track ? track->Get<BezierPath>() : nullptr;
    if (!path) throw std::runtime_error(Self().Describe() + ": its level has no \"Path\" to stand on");
    const Quat heading = path->RotationAt(distance);
    // Rotating the offset by the heading makes it run across the road, on bends as well.
    Self().SetPosition(path->PointAt(distance) + heading * Vec3(offset, 0, 0));
    Self().SetRotation(heading);
}

}  // namespace CarEvolution
