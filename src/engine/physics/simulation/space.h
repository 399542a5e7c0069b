#pragma once

#include <array>

#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/hinge.h"

namespace Engine::Simulation {

inline std::uint32_t LayerBit(int layer) {
    return 1u << (layer & 31);
}

/// Every enabled collider, body and joint, and the order of a step. Solid things are in Bullet's world as well;
/// triggers are only in a tree, where they cost nothing until something that moves comes near.
class Space : Owner, btOverlapFilterCallback {
public:
    static Space& Get();

    void Add(Volume& volume);
    void Add(Mover& mover);
    void Add(Hinge& hinge) { hinges.push_back(&hinge); }
    void Remove(Volume& volume);
    void Remove(Mover& mover);
    void Remove(Hinge& hinge);
    /// Makes the colliders on and below `object` look for their body again.
    void Reattach(Object& object);
    /// Empty once that collider has been switched off.
    Volume* Find(VolumeId id) const;

    bool LayersMeet(int a, int b) const { return !(ignoredLayers[static_cast<std::size_t>(a & 31)] & LayerBit(b)); }
    void SetLayersMeet(int a, int b, bool meet);

    void RefreshVolumes();
    void Step(float seconds);
    void ShowPoses(float fraction);

private:
    /// Kinematic bodies get their velocity from us: a rule that moves one puts it there, and flings nothing.
    class BulletWorld : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar /*step*/) override {}
    };

    Space();
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    /// Puts every body after those above it.
    void SortByDepth();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;

    std::vector<Volume*> volumes;  ///< By id.
    std::vector<Mover*> movers;
    std::vector<Hinge*> hinges;
    VolumeId lastId = 0;
    std::array<std::uint32_t, 32> ignoredLayers{};
    Contacts contacts;

public:
    BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};
    VolumeTree solids;
    VolumeTree triggers;
};

}  // namespace Engine::Simulation
