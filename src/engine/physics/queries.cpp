/*
 * Answers ray and overlap questions about the colliders that `Space` holds. A question first
 * gathers candidates whose bounds lie near its region, drops those the filter rejects, and then
 * puts the rest to an exact test. `Raycast` takes the first result of `RaycastAll`, and both
 * overlap functions go through `Overlapping`.
 */
#include "engine/physics/physics.h"
#include "engine/physics/simulation/overlap.h"
#include "engine/physics/simulation/ray.h"
#include "engine/physics/simulation/space.h"

namespace Engine::Physics {
namespace {

using namespace Simulation;

/// The colliders near `region`, a box or a stretch of a ray, that the filter lets through, in the order they joined.
template <class... Region>
std::vector<Volume*> Candidates(const QueryFilter& filter, const Region&... region) {
    Space& space = Space::Get();
    space.RefreshVolumes();
    space.FileSolids(filter.layers);
    std::vector<Volume*> found;
    space.solids.Find(region..., found);
    if (filter.triggers) space.triggers.Find(region..., found);
    std::erase_if(found, [&](const Volume* volume) {
        // `triggers.Find` is not told of layers, so they are tested here for both kinds.
        return !(filter.layers & LayerBit(volume->layer)) ||
               (filter.ignore && volume->collider.Self().IsWithin(*filter.ignore));
    });
    // Ids count up as colliders are enabled, so the order of results does not depend on how the
    // search walks its stores.
    std::ranges::sort(found, {}, &Volume::id);
    return found;
}

std::vector<Collider*> Overlapping(const ColliderForm& form, const Pose& pose, const QueryFilter& filter) {
    const Shape probe(form, kOne, nullptr);
    std::vector<Collider*> found;
    for (Volume* volume : Candidates(filter, probe.BoundsAt(pose))) {
        if (Overlap(probe, pose, *volume->shape, volume->pose)) found.push_back(&volume->collider);
    }
    return found;
}

}  // namespace

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // A `maxDistance` of 25000 is cut to 10000.
    const float reach = std::min(maxDistance, kFarthest);
    std::vector<RayHit> hits;
    // A ray without direction or length hits nothing, and the space is not searched.
    if (unit.direction == kZero || reach <= 0) return hits;
    for (const Volume* volume : Candidates(filter, unit.origin, unit.At(reach))) {
        if (const auto hit = CastRay(*volume, unit, reach)) hits.push_back(*hit);
    }
    // The sort is stable, so of two hits at the same distance the collider enabled first stays
    // ahead, and `Raycast` returns that one.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    return Overlapping({.shape = ColliderShape::Sphere, .radius = radius}, {center}, filter);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, const QueryFilter& filter) {
    return Overlapping({.size = size}, {center, rotation}, filter);
}

}  // namespace Engine::Physics
