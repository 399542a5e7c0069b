#pragma once

#include <array>
#include <functional>

#include "engine/physics/simulation/actor.h"
#include "engine/physics/simulation/volume.h"

namespace Engine::Simulation {

/// Bullet's stores of contacts, with room for `contacts`, made when a world is: a town falling to pieces has had 300 at
/// once, shared among the space and its lanes. Bullet makes more as it needs them, where its default of 4096 held
/// megabytes for as long as the game runs.
btDefaultCollisionConstructionInfo ContactPools(int contacts);

/// Bullet's world, as a space steps it.
class BulletWorld : public btDiscreteDynamicsWorld {
public:
    BulletWorld(btCollisionDispatcher& dispatcher, btDbvtBroadphase& broadphase,
                btSequentialImpulseConstraintSolver& solver, btCollisionConfiguration& configuration,
                btOverlapFilterCallback& filter);

    /// Kinematic bodies get their velocity from us: a rule that moves one puts it there, and flings nothing.
    void saveKinematicState(btScalar /*step*/) override {}
};

/// A world of its own for bodies that can meet nothing else that moves, such as the fragments of a broken building.
/// Each lane steps on a worker while the space's own world steps on the main thread. What they can meet that stands
/// still is mirrored into every lane.
class Lane {
public:
    explicit Lane(btOverlapFilterCallback& filter);

    int members = 0;             ///< Bodies in it.
    std::vector<Mover*> bodies;  ///< The same, in the space's order, as of this step.
    /// Colliders that a step in the lane has moved, for the main thread to file.
    std::vector<Volume*> moved;

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;

public:
    BulletWorld world;

    btDispatcher& Dispatcher() { return dispatcher; }
};

class Lanes {
public:
    /// Fixed, so that what the bodies do never depends on the machine.
    static constexpr int kCount = 8;

    explicit Lanes(btOverlapFilterCallback& filter);

    /// 1 to `kCount`: the lane with the fewest bodies, the first of them if several.
    int Emptiest() const;
    Lane& operator[](int lane) { return *lanes[static_cast<std::size_t>(lane - 1)]; }
    auto begin() { return lanes.begin(); }
    auto end() { return lanes.end(); }

    /// Hands every lane that holds a body to `work` on workers, while `alongside` runs here. What runs in a lane may
    /// touch only its own world and bodies, and the objects they carry.
    void ForEach(const std::function<void()>& alongside, const std::function<void(Lane&)>& work);

private:
    std::array<std::unique_ptr<Lane>, kCount> lanes;
};

}  // namespace Engine::Simulation
