#pragma once

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace Engine {

class Body;
namespace Simulation {
class Space;
struct Volume;
}  // namespace Simulation

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

/// A collider's form in its object's own space. The object's scale applies on top.
struct ColliderForm {
    ColliderShape shape = ColliderShape::Box;
    Vec3 center{0};
    Vec3 size{1};         ///< Box.
    float radius = 0.5f;  ///< Sphere and capsule.
    float height = 2;     ///< Capsule, from tip to tip.
    int axis = 1;         ///< Capsule: 0 to 2 for x, y, z.
    MeshPtr mesh;         ///< Mesh; without one it follows the mesh that the object shows.
    bool convex = false;  ///< Mesh. Always so on a body that is not kinematic.

    bool operator==(const ColliderForm&) const = default;
};

/// Something to bump into or, as a trigger, to pass through and be told of. It belongs to the nearest body on or above
/// its object, and stands still if there is none. The template key is "collider".
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const ColliderForm& Form() const { return form; }
    ColliderShape Shape() const { return form.shape; }
    void SetForm(ColliderForm newForm);
    void SetBox(Vec3 size, Vec3 center = kZero) { SetForm({.center = center, .size = size}); }
    void SetSphere(float radius, Vec3 center = kZero);
    /// An empty `mesh` stands for the one that the object shows.
    void SetMesh(MeshPtr mesh, bool convex);
    void SetRadius(float radius);
    void SetConvex(bool convex);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);
    float Friction() const { return friction; }
    float Bounce() const { return bounce; }
    /// Two surfaces rub with the geometric mean of their frictions, and bounce with the mean of their bounces.
    void SetSurface(float newFriction, float newBounce);

    Body* AttachedBody() const;
    Bounds WorldBounds() const;
    /// The nearest point on or in the collider. Of a mesh that is not convex, the nearest of its bounds.
    Vec3 ClosestPoint(Vec3 point) const;

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation::Space;

    ColliderForm form;
    bool fitsMesh = true;  ///< A box that was given no size takes that of its object's mesh.
    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;
    std::unique_ptr<Simulation::Volume> volume;
};

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};  ///< Away from the other collider.
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 relativeVelocity{0};            ///< Of the other, just before they met.
    std::vector<ContactPoint> contacts;  ///< The deepest first. At least one on enter, none on exit.
};

}  // namespace Engine
