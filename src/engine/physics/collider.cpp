/*
 * Describes a shape to collide with and keeps a `Volume` that stands for it in the simulation.
 * Setters change the description and mark the volume as edited; the queries for bounds and closest
 * point call `Refresh` on it before they read it. Enabling and disabling add the volume to the
 * space and remove it.
 */
#include "engine/physics/collider.h"

#include "engine/core/binder.h"
#include "engine/physics/body.h"
#include "engine/physics/simulation/overlap.h"
#include "engine/physics/simulation/space.h"

namespace Engine {

Collider::Collider() : volume(std::make_unique<Simulation::Volume>(*this)) {}
Collider::~Collider() = default;

void Collider::SetForm(ColliderForm newForm) {
    form = std::move(newForm);
    // A form that was set on purpose must not be replaced by the mesh's box in `OnCreate`.
    fitsMesh = false;
    volume->edited = true;
}

void Collider::SetSphere(float radius, Vec3 center) {
    // Fields that are not named return to their defaults, so a mesh or a size from before is
    // forgotten. `SetRadius` and `SetConvex` keep the rest instead.
    SetForm({.shape = ColliderShape::Sphere, .center = center, .radius = radius});
}

void Collider::SetMesh(MeshPtr mesh, bool convex) {
    SetForm({.shape = ColliderShape::Mesh, .mesh = std::move(mesh), .convex = convex});
}

void Collider::SetRadius(float radius) {
    form.radius = radius;
    volume->edited = true;
}

void Collider::SetConvex(bool convex) {
    form.convex = convex;
    volume->edited = true;
}

void Collider::SetTrigger(bool on) {
    if (std::exchange(trigger, on) != on) volume->edited = true;
}

void Collider::SetSurface(float newFriction, float newBounce) {
    // Frictions are combined by a geometric mean, which needs factors that are not negative.
    friction = std::max(newFriction, 0.0f);
    bounce = Clamp01(newBounce);
    volume->edited = true;
}

Body* Collider::AttachedBody() const {
    return Simulation::NearestBody(&Self());
}

Bounds Collider::WorldBounds() const {
    volume->Refresh();
    return volume->bounds;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    volume->Refresh();
    // Without a shape there is nothing to measure, so the object's own position has to do.
    if (!volume->shape) return Self().Position();
    if (!volume->shape->Convex()) return glm::clamp(point, volume->bounds.min, volume->bounds.max);
    return Simulation::ClosestPoint(*volume->shape->Convex(), volume->pose, point);
}

void Collider::Bind(Binder& settings) {
    using enum ColliderShape;
    // The keys given suggest the shape: a radius means a sphere, with a height a capsule, and
    // `convex` a mesh. An explicit `shape` is read afterwards and so has the last word.
    if (settings.Take("radius")) form.shape = settings.Take("height") ? Capsule : Sphere;
    if (settings.Take("convex")) form.shape = Mesh;
    settings.Choice("shape", form.shape, {{"box", Box}, {"sphere", Sphere}, {"capsule", Capsule}, {"mesh", Mesh}});
    settings.Choice("axis", form.axis, {{"x", 0}, {"y", 1}, {"z", 2}});
    settings.Value("center", form.center);
    settings.Value("size", form.size);
    settings.Value("radius", form.radius);
    settings.Value("height", form.height);
    settings.Value("convex", form.convex);
    settings.Value("trigger", trigger);
    settings.Value("friction", friction);
    settings.Value("bounce", bounce);
    // Has to wait until the shape is settled. Either a size or a centre is enough to keep the box
    // as written.
    fitsMesh = form.shape == Box && !settings.Take("size") && !settings.Take("center");
}

void Collider::CopyFrom(const Component& original) {
    const auto& from = static_cast<const Collider&>(original);
    form = from.form;
    fitsMesh = from.fitsMesh;
    trigger = from.trigger;
    // Goes through the setter to mark the volume as edited, which covers the fields assigned above
    // as well.
    SetSurface(from.friction, from.bounce);
}

void Collider::OnCreate() {
    const auto* renderer = fitsMesh ? Self().Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh || renderer->mesh->LocalBounds().IsEmpty()) return;
    // Uses the mesh's local bounds, as the object's scale applies on top. `SetBox` also clears
    // `fitsMesh`, so the fit happens once.
    SetBox(renderer->mesh->LocalBounds().Size(), renderer->mesh->LocalBounds().Center());
}

void Collider::OnEnable() {
    Simulation::Space::Get().Add(*volume);
}

void Collider::OnDisable() {
    Simulation::Space::Get().Remove(*volume);
}

}  // namespace Engine
