#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// A box around its object that agents go round. It counts where it stands when the surface is made.
class NavMeshObstacle : public Component {
public:
    Vec3 size{1};

    void Bind(Binder& settings) override;
};

/// A level floor around its object for agents to move on.
class NavMeshSurface : public Component {
public:
    Vec2 size{10};  ///< Along x and z.
    float agentRadius = 0.5f;

    const NavMesh& Walkable() const { return mesh.value(); }

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    std::optional<NavMesh> mesh;
};

/// Moves its object over the scene's surface to a destination, facing the way it goes.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;        ///< Units a second.
    float acceleration = 8;    ///< Units a second, each second.
    float angularSpeed = 120;  ///< Degrees a second.
    bool isStopped = false;    ///< Brakes and waits, keeping its destination.

    void SetDestination(Vec3 point) { destination = point; }
    Vec3 Velocity() const { return velocity; }
    const NavMesh& Walkable() const { return surface->Walkable(); }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 WantedVelocity(Vec3 position);

    Ref<NavMeshSurface> surface;
    std::optional<Vec3> destination;
    NavPath way;
    Vec3 velocity{0};
};

void RegisterNavigationComponents();

}  // namespace Engine
