#pragma once

#include "engine/physics/simulation/shape.h"

namespace Engine::Simulation {

/// Whether two shapes touch, or did so while `a` came the last `travel` of its way. Two concave meshes never do.
bool Overlap(const Shape& a, const Pose& poseA, const Shape& b, const Pose& poseB, Vec3 travel = kZero);

Vec3 ClosestPoint(const btConvexShape& shape, const Pose& pose, Vec3 point);

}  // namespace Engine::Simulation
