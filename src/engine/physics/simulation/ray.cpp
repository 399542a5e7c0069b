/*
 * Finds where a ray enters one volume. `CastRay` turns the ray into the shape's space, `CastAt`
 * picks a solver by the shape's type, and the hit is turned back. Poses have no scale, so
 * distances hold in both spaces, provided that the ray's direction has unit length. A ray that
 * starts inside a box, sphere or other convex shape hits nothing.
 */
#include "engine/physics/simulation/ray.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/simulation/overlap.h"

// Rays and hits are in the shape's own space here. Boxes and spheres are solved exactly: Bullet only comes close.
namespace Engine::Simulation {
namespace {

std::optional<RayHit> CastAtBox(Vec3 half, const Ray& ray) {
    // Stays negative unless some side is entered ahead of the start, and a negative distance is a
    // miss at the end.
    RayHit hit{.distance = -1};
    float exit = Physics::kFarthest;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (std::abs(speed) < 1e-8f) {
            // A ray along this pair of sides never crosses them, so it must already be between
            // them. This also avoids dividing by zero.
            if (std::abs(ray.origin[axis]) > half[axis]) return {};
            continue;
        }
        const float side = speed > 0 ? -1.0f : 1.0f;
        exit = std::min(exit, (-side * half[axis] - ray.origin[axis]) / speed);
        // The latest entry over the axes is where the ray enters the box, if no exit comes
        // earlier. With half 1, origin -3 and speed 1, entry is 2, exit 4 and the normal -1.
        if (const float entry = (side * half[axis] - ray.origin[axis]) / speed; entry > hit.distance) {
            hit.distance = entry;
            hit.normal = kZero;
            hit.normal[axis] = side;
        }
    }
    return hit.distance >= 0 && hit.distance <= exit ? std::optional(hit) : std::nullopt;
}

std::optional<RayHit> CastAtSphere(float radius, const Ray& ray) {
    // How far along the ray its closest point to the centre lies. For radius 1 and a start 3 away,
    // aimed at the centre, this is 3, the squared depth 1 and the hit at 2.
    const float nearest = -glm::dot(ray.origin, ray.direction);
    const float depthSquared = radius * radius - glm::dot(ray.At(nearest), ray.At(nearest));
    if (depthSquared < 0) return {};
    const float distance = nearest - std::sqrt(depthSquared);
    if (distance < 0) return {};
    return RayHit{.normal = Normalized(ray.At(distance)), .distance = distance};
}

struct NearestHit : btCollisionWorld::RayResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool /*normalInWorld*/) override {
        hit = RayHit{.normal = FromBullet(result.m_hitNormalLocal)};
        if (result.m_localShapeInfo) hit->triangle = result.m_localShapeInfo->m_triangleIndex;
        // Returning the fraction narrows the search, so a later result is a nearer one and may
        // replace `hit`.
        return m_closestHitFraction = result.m_hitFraction;
    }

    std::optional<RayHit> hit;
};

/// Fills in what the triangle that was hit knows of the point.
void ReadTriangle(const Shape& shape, Vec3 point, RayHit& hit) {
    const MeshData& mesh = shape.mesh->geometry;
    const auto corner = [&](int i) {
        return mesh.vertices[mesh.indices[static_cast<std::size_t>(hit.triangle * 3 + i)]];
    };
    // The cooked vertices are unscaled, while `point` lies on the scaled mesh.
    const Vec3 origin = corner(0).position * shape.scale;
    const Vec3 u = corner(1).position * shape.scale - origin;
    const Vec3 v = corner(2).position * shape.scale - origin;
    const Vec3 area = glm::cross(u, v);
    // Each weight is the share of the area facing its corner: with u (1, 0, 0), v (0, 1, 0) and
    // the point at (0.25, 0.5, 0) they are 0.25 and 0.5, leaving 0.25 for the first corner.
    const Vec2 weights =
        Vec2(glm::dot(glm::cross(point - origin, v), area), glm::dot(glm::cross(u, point - origin), area)) /
        glm::dot(area, area);
    hit.normal = glm::normalize(area);
    hit.uv = corner(0).uv * (1 - weights.x - weights.y) + corner(1).uv * weights.x + corner(2).uv * weights.y;
}

std::optional<RayHit> CastAtAnything(const Shape& shape, const Ray& ray) {
    if (shape.Convex() && ClosestPoint(*shape.Convex(), {}, ray.origin) == ray.origin) return {};
    const Bounds bounds = shape.BoundsAt({});
    // Bullet casts between two points, so the end must lie beyond the shape whichever way the ray
    // goes.
    const float reach = glm::distance(ray.origin, bounds.Center()) + glm::length(bounds.Size());
    NearestHit nearest;
    nearest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(ToBullet(Pose{ray.origin}), ToBullet(Pose{ray.At(reach)}), &object,
                                    shape.bullet.get(), btTransform::getIdentity(), nearest);
    if (!nearest.hit) return {};
    nearest.hit->distance = nearest.m_closestHitFraction * reach;
    // Only a mesh of loose triangles has a triangle index to look up.
    if (!shape.Convex()) ReadTriangle(shape, ray.At(nearest.hit->distance), *nearest.hit);
    return nearest.hit;
}

std::optional<RayHit> CastAt(const Shape& shape, const Ray& ray) {
    switch (shape.bullet->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return CastAtBox(FromBullet(static_cast<const btBoxShape&>(*shape.bullet).getHalfExtentsWithMargin()), ray);
        case SPHERE_SHAPE_PROXYTYPE:
            return CastAtSphere(static_cast<const btSphereShape&>(*shape.bullet).getRadius(), ray);
        default:
            return CastAtAnything(shape, ray);
    }
}

}  // namespace

std::optional<RayHit> CastRay(const Volume& volume, const Ray& ray, float maxDistance) {
    const Pose inward = volume.pose.Inverted();
    std::optional<RayHit> hit = CastAt(*volume.shape, {inward * ray.origin, inward.rotation * ray.direction});
    if (!hit || hit->distance > maxDistance) return {};
    hit->collider = &volume.collider;
    // Taken from the ray as given, which spares turning the local point back.
    hit->point = ray.At(hit->distance);
    hit->normal = volume.pose.rotation * hit->normal;
    return hit;
}

}  // namespace Engine::Simulation
