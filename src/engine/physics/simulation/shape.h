#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/pose.h"

namespace Engine::Simulation {

/// A mesh made ready for collisions. That is slow, so it is kept while only the scale changes.
class CookedMesh {
public:
    /// `mesh` has at least one triangle.
    CookedMesh(const Mesh& mesh, bool convex);

    Bounds bounds;
    std::vector<Vec3> hull;  ///< If it is convex, points whose hull it is: its corners, and a few more if they are few.
    MeshData geometry;       ///< Otherwise a copy, since the mesh may change under us.
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// A collider's form at one scale. It never changes, so whoever still uses it may keep it.
class Shape {
public:
    Shape(const ColliderForm& form, Vec3 scale, std::shared_ptr<const CookedMesh> mesh);

    /// Empty for a mesh of loose triangles.
    const btConvexShape* Convex() const;
    Bounds BoundsAt(const Pose& pose) const;

    Vec3 scale;
    Vec3 offset;  ///< From the object to the shape's origin, which for a convex shape is its middle. Scaled.
    std::shared_ptr<const CookedMesh> mesh;
    std::unique_ptr<btCollisionShape> bullet;
};

}  // namespace Engine::Simulation
