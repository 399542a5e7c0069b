#include "engine/physics/simulation/shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include <tuple>

namespace Engine::Simulation {
namespace {

constexpr float kThinnest = 0.002f;
constexpr float kHullSkin = 0.015f;
constexpr int kMostHullCorners = 96;
/// Finding which of so few points are corners costs more than it saves the collisions, whose shape is the same.
constexpr std::size_t kFewPoints = 24;

/// Leaves out the points that lie between two others on a line along an axis: none of them can be a corner of the
/// hull, and a mesh made of cubes has many so. Sorted by the other two axes and then that one, such lines are runs.
void DropInnerPoints(std::vector<Vec3>& points, int axis) {
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    const auto order = [&](Vec3 p, Vec3 q) { return std::tie(p[a], p[b], p[axis]) < std::tie(q[a], q[b], q[axis]); };
    std::ranges::sort(points, order);
    const auto sameLine = [&](Vec3 p, Vec3 q) { return p[a] == q[a] && p[b] == q[b]; };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool inner =
            i > 0 && i + 1 < points.size() && sameLine(points[i - 1], points[i]) && sameLine(points[i], points[i + 1]);
        if (!inner) points[kept++] = points[i];
    }
    points.resize(kept);
}

std::vector<Vec3> HullOf(const std::vector<Vertex>& vertices) {
    // A mesh's corners are shared by the faces that meet there, and the hull is found faster from each one once.
    std::vector<Vec3> points;
    points.reserve(vertices.size());
    for (const Vertex& vertex : vertices) points.push_back(vertex.position);
    const auto order = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    std::ranges::sort(points, order);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (const int axis : {2, 1, 0}) {
        DropInnerPoints(points, axis);
        if (points.size() <= kFewPoints) return points;
    }

    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    const btVector3* corners = &computer.vertices[0];
    int count = computer.vertices.size();

    btConvexHullShape exact(corners->m_floats, count);
    exact.setMargin(0);
    btShapeHull coarse(&exact);
    if (count > kMostHullCorners && coarse.buildHull(0)) {
        corners = coarse.getVertexPointer();
        count = coarse.numVertices();
    }
    std::vector<Vec3> hull;
    for (int i = 0; i < count; ++i) hull.push_back(FromBullet(corners[i]));
    return hull;
}

/// A hull that is just its own bounding box collides several times faster as one.
bool IsBox(const CookedMesh& mesh) {
    const Vec3 half = mesh.bounds.Size() * 0.5f;
    return mesh.hull.size() == 8 && std::ranges::all_of(mesh.hull, [&](Vec3 corner) {
               return glm::distance(glm::abs(corner - mesh.bounds.Center()), half) < 0.01f * glm::length(half);
           });
}

std::unique_ptr<btCollisionShape> MakeBox(Vec3 size) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size), kThinnest) * 0.5f));
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderForm& form, Vec3 scale) {
    const float girth = std::max(scale[(form.axis + 1) % 3], scale[(form.axis + 2) % 3]);
    const float radius = std::max(form.radius * girth, kThinnest);
    const float shaft = std::max(form.height * scale[form.axis] - 2 * radius, 0.0f);
    if (form.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (form.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    return std::make_unique<btCapsuleShape>(radius, shaft);
}

std::unique_ptr<btCollisionShape> MakeMesh(const CookedMesh& mesh, Vec3 scale) {
    if (mesh.tree) return std::make_unique<btScaledBvhTriangleMeshShape>(mesh.tree.get(), ToBullet(scale));
    if (IsBox(mesh)) return MakeBox(mesh.bounds.Size() * scale);
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullSkin);
    for (const Vec3 corner : mesh.hull) hull->addPoint(ToBullet((corner - mesh.bounds.Center()) * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

CookedMesh::CookedMesh(const Mesh& mesh, bool convex) : bounds(mesh.LocalBounds()) {
    if (convex) {
        hull = HullOf(mesh.Geometry().vertices);
        return;
    }
    geometry = mesh.Geometry();
    triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(geometry.indices.size() / 3), reinterpret_cast<int*>(geometry.indices.data()),
        static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(geometry.vertices.size()),
        &geometry.vertices.front().position.x, static_cast<int>(sizeof(Vertex)));
    tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

Shape::Shape(const ColliderForm& form, Vec3 objectScale, std::shared_ptr<const CookedMesh> cooked)
    : scale(glm::max(objectScale, 1e-4f)), offset(form.center * scale), mesh(std::move(cooked)) {
    switch (form.shape) {
        case ColliderShape::Box:
            bullet = MakeBox(form.size * scale);
            break;
        case ColliderShape::Sphere:
            bullet = std::make_unique<btSphereShape>(
                std::max(form.radius * std::max({scale.x, scale.y, scale.z}), kThinnest));
            break;
        case ColliderShape::Capsule:
            bullet = MakeCapsule(form, scale);
            break;
        case ColliderShape::Mesh:
            bullet = MakeMesh(*mesh, scale);
            if (!mesh->tree) offset += mesh->bounds.Center() * scale;
            break;
    }
}

const btConvexShape* Shape::Convex() const {
    return bullet->isConvex() ? static_cast<const btConvexShape*>(bullet.get()) : nullptr;
}

Bounds Shape::BoundsAt(const Pose& pose) const {
    btVector3 min;
    btVector3 max;
    bullet->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace Engine::Simulation
