#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/simulation/volume.h"

namespace Engine::Simulation {

/// Where a ray enters one collider.
std::optional<RayHit> CastRay(const Volume& volume, const Ray& ray, float maxDistance);

}  // namespace Engine::Simulation
