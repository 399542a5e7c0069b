#pragma once

// All of physics for game code: colliders, bodies, and questions about what stands where.

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace Engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    int triangle = -1;  ///< With `uv`, only on a mesh collider that is not convex.
    Vec2 uv{0};
};

/// Which colliders a question is about.
struct QueryFilter {
    std::uint32_t layers = ~0u;  ///< A bit for each layer.
    bool triggers = true;
    const Object* ignore = nullptr;  ///< Leaves out this object and all below it.
};

namespace Physics {

inline constexpr float kGravity = 9.81f;
inline constexpr float kFarthest = 10000;

/// The nearest hit. A ray does not see the back of a face, nor a collider that it starts in.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kFarthest, const QueryFilter& filter = {});
/// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kFarthest, const QueryFilter& filter = {});
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation = kNoRotation, const QueryFilter& filter = {});

/// Until the scene ends, objects of these two layers neither collide nor trigger.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

// For the frame loop.
void RegisterComponents();
/// Puts every transform at its body's true pose, for the rules that run before a step.
void BeginStep();
/// Simulates one step and tells of its contacts.
void Step(float seconds);
/// Puts transforms that share of the way between the last two steps.
void Interpolate(float fraction);

}  // namespace Physics
}  // namespace Engine
