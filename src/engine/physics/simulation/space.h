#pragma once

#include <array>

#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/hinge.h"
#include "engine/physics/simulation/lanes.h"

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

    /// A bit for each layer that meets this one.
    std::uint32_t Meets(int layer) const { return ~ignoredLayers[static_cast<std::size_t>(layer & 31)]; }
    bool LayersMeet(int a, int b) const { return !(ignoredLayers[static_cast<std::size_t>(a & 31)] & LayerBit(b)); }
    void SetLayersMeet(int a, int b, bool meet);

    void RefreshVolumes();
    /// Most solids that move are never looked for between two steps, such as a building's fragments in flight, so
    /// their tree hears of a move only when a query of their layers comes.
    void Unfiled(Volume& volume);
    /// It no longer waits.
    void Filed(Volume& volume);
    /// Files the solids of these layers that wait.
    void FileSolids(std::uint32_t layers);
    void Step(float seconds);
    void ShowPoses(float fraction);

    /// The world of a body's lane, or the space's own for lane 0.
    btDiscreteDynamicsWorld& WorldOf(int lane) { return lane == 0 ? world : lanes[lane].world; }

private:
    Space();
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    /// Puts every body after those above it, and finds which stand alone.
    void SortByDepth();
    /// Sends each body that can meet nothing else that moves to a lane, and brings back those that now can.
    void AssignLanes();
    bool Hinged(const Mover& mover) const;
    /// Brings a body and its colliders up to what the step made of it. Colliders to be filed later go to `moved`.
    static void TakeUpStep(Mover& mover, std::vector<Volume*>* moved);

    /// Room for the contacts of all that meets what moves in the space's own world.
    static constexpr int kContacts = 512;
    btDefaultCollisionConfiguration configuration{ContactPools(kContacts)};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;

    std::vector<Volume*> volumes;  ///< By id.
    std::vector<Mover*> movers;
    bool sorted = false;         ///< `movers` stand in order of depth, unless an object has changed its parent since
    std::uint64_t sortedAt = 0;  ///< this `Object::ParentChanges`.
    std::vector<Hinge*> hinges;
    VolumeId lastId = 0;
    std::array<std::uint32_t, 32> ignoredLayers{};
    Contacts contacts;

    std::uint32_t laneLayers = 0;         ///< What the bodies in lanes can meet, which is mirrored there.
    std::uint64_t parentsAtLastStep = 0;  ///< `Object::ParentChanges` then.
    std::vector<Volume*> unfiled;
    std::uint32_t unfiledLayers = 0;  ///< A bit for each layer of theirs, or more.

public:
    BulletWorld world{dispatcher, broadphase, solver, configuration, *this};
    Lanes lanes{*this};
    VolumeTree solids;
    VolumeTree triggers;
};

}  // namespace Engine::Simulation
