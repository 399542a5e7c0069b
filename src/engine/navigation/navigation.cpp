/*
 * Turns three template components into agents that walk a flat floor. The surface gathers the
 * obstacle boxes once, when it is created, and builds its mesh from them; the agent only looks the
 * surface up then and asks for the mesh later, each frame. A frame picks a wanted velocity toward
 * the next corner, eases the current velocity to it and slides the object along the mesh.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/binder.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// An agent this near its destination wants no speed, and brakes from whatever it has left.
constexpr float kArrivalDistance = 0.05f;
/// Below this an agent keeps its heading, so that it does not spin on the spot.
constexpr float kSlowestTurningSpeed = 0.2f;

Bounds BoxAround(const Object& object, Vec3 size) {
    return Bounds{size * -0.5f, size * 0.5f}.Transformed(object.Matrix());
}

}  // namespace

void NavMeshObstacle::Bind(Binder& settings) {
    settings.Value("size", size);
}

void NavMeshSurface::Bind(Binder& settings) {
    settings.Value("size", size);
    settings.Value("agentRadius", agentRadius);
}

// Obstacles that move later leave the mesh as it is. The zero height makes the floor box flat, as
// the mesh requires, and the surface's `size.y` runs along z.
void NavMeshSurface::OnCreate() {
    std::vector<Bounds> obstacles;
    for (const auto* box : FindComponents<NavMeshObstacle>()) obstacles.push_back(BoxAround(box->Self(), box->size));
    mesh.emplace(BoxAround(Self(), {size.x, 0, size.y}), obstacles, agentRadius);
}

void NavMeshAgent::Bind(Binder& settings) {
    settings.Value("speed", speed);
    settings.Value("acceleration", acceleration);
    settings.Value("angularSpeed", angularSpeed);
}

void NavMeshAgent::OnCreate() {
    surface = FindComponent<NavMeshSurface>();
    if (surface) return;
    // Disabled before the throw, as nothing after it would run and a frame needs the surface.
    SetEnabled(false);
    throw ContentError("the scene has no navigation surface");
}

void NavMeshAgent::OnFrame() {
    const Vec3 position = Self().Position();
    // Stopping takes the same route: the wanted velocity becomes zero and the speed drains over
    // several frames, from 3.5 at 8 a second in about 0.44 seconds.
    velocity = MoveTowards(velocity, WantedVelocity(position), acceleration * Time::Delta());
    if (velocity == kZero) return;
    Self().SetPosition(Walkable().Slide(position, position + velocity * Time::Delta(), &way));
    if (glm::length(velocity) < kSlowestTurningSpeed) return;
    Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(velocity), angularSpeed * Time::Delta()));
}

Vec3 NavMeshAgent::WantedVelocity(Vec3 position) {
    if (isStopped || !destination) return kZero;
    const float remaining = glm::distance(position, *destination);
    // This goes before the slide in `OnFrame`, which is handed the same `way`.
    const auto corner = Walkable().NextCorner(position, *destination, way);
    if (!corner || remaining < kArrivalDistance) return kZero;
    // Following this curve takes half the acceleration. With 8, an agent 2 units away may do 4 and
    // is held to its speed of 3.5; at 0.5 units it may do 2.
    const float slowEnoughToStop = std::sqrt(acceleration * remaining);
    return Normalized(*corner - position) * std::min(speed, slowEnoughToStop);
}

void RegisterNavigationComponents() {
    RegisterComponent<NavMeshObstacle>("navObstacle");
    RegisterComponent<NavMeshSurface>("navSurface");
    RegisterComponent<NavMeshAgent>("navAgent");
}

}  // namespace Engine
