#include "engine/physics/simulation/space.h"

#include "engine/core/scene.h"

namespace Engine::Simulation {
namespace {

constexpr float kSecondsToSleep = 0.6f;
constexpr float kBoxLead = 0.5f;  ///< How far a moving body's box reaches ahead, as a share of half its size.

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

Space& Space::Get() {
    // Never freed, like the objects that stand in it.
    static auto* const space = new Space;
    return *space;
}

Space::Space() {
    gDeactivationTime = kSecondsToSleep;
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getRestitution() + b->getRestitution()) / 2;
    };
    world.setForceUpdateAllAabbs(false);
    // A box that reaches ahead of a moving body is refiled less often: a fragment in flight would leave its own
    // every step.
    broadphase.m_prediction = kBoxLead;
    world.getPairCache()->setOverlapFilterCallback(this);
    world.getSolverInfo().m_restitutionVelocityThreshold = 1;
    // Overlaps are undone by moving things apart, never by giving them speed.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    Scenes::unloaded.Subscribe(static_cast<Owner*>(this), [this] { ignoredLayers = {}; });
}

bool Space::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Actor& a = Actor::Of(*static_cast<const btCollisionObject*>(first->m_clientObject));
    const Actor& b = Actor::Of(*static_cast<const btCollisionObject*>(second->m_clientObject));
    return !(a.rigid.isKinematicObject() && b.rigid.isKinematicObject()) && !a.parts.empty() && !b.parts.empty() &&
           LayersMeet(a.layer, b.layer);
}

void Space::Add(Volume& volume) {
    volume.id = ++lastId;
    volume.edited = true;
    volume.lastPlace.reset();
    volumes.push_back(&volume);
}

void Space::Remove(Volume& volume) {
    volumes.erase(std::ranges::lower_bound(volumes, volume.id, {}, &Volume::id));
    volume.Withdraw();
    volume.id = 0;
}

void Space::Add(Mover& mover) {
    movers.push_back(&mover);
    mover.reshaped = true;
    mover.Restart();
    Reattach(mover.body.Self());
}

void Space::Remove(Mover& mover) {
    for (Hinge* hinge : hinges) {
        if (hinge->Joins(mover)) hinge->Release();
    }
    while (!mover.volumes.empty()) mover.volumes.back()->Withdraw();
    mover.actor.Leave();
    std::erase(movers, &mover);
}

void Space::Remove(Hinge& hinge) {
    hinge.Release();
    std::erase(hinges, &hinge);
}

void Space::Reattach(Object& object) {
    for (Collider* collider : object.AllInChildren<Collider>()) collider->volume->edited = true;
}

Volume* Space::Find(VolumeId id) const {
    const auto found = std::ranges::lower_bound(volumes, id, {}, &Volume::id);
    return found != volumes.end() && (*found)->id == id ? *found : nullptr;
}

void Space::SetLayersMeet(int a, int b, bool meet) {
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        std::uint32_t& ignored = ignoredLayers[static_cast<std::size_t>(layer & 31)];
        ignored = meet ? ignored & ~LayerBit(other) : ignored | LayerBit(other);
    }
    for (Volume* volume : volumes) volume->edited |= volume->layer == a;
}

void Space::RefreshVolumes() {
    // A body drawn part of the way to its next pose has not moved for physics: a query finds it, and what it carries,
    // where the last step left them, and the next step takes up whatever else has changed.
    for (Volume* volume : volumes) {
        if (volume->edited || !volume->mover || !volume->mover->ShowsBetweenSteps()) volume->Refresh();
    }
}

void Space::Step(float seconds) {
    for (Mover* mover : movers) mover->Absorb();
    for (Volume* volume : volumes) {
        volume->Refresh();
        volume->SyncFixture();
    }
    for (Mover* mover : movers) mover->BeforeStep(seconds);
    for (Hinge* hinge : hinges) hinge->BeforeStep(seconds);

    if (!movers.empty()) world.stepSimulation(seconds, 0);
    // One walk, parents first, while each body's data is at hand: what the step made of it, its transform, then its
    // colliders, which stand at or below it.
    SortByDepth();
    for (Mover* mover : movers) {
        mover->AfterStep();
        mover->Show(1);
        for (Volume* volume : mover->volumes) volume->Refresh();
        mover->Settle();
    }

    contacts.FindCollisions(dispatcher);
    contacts.FindTriggers(volumes);
    contacts.Tell();
}

void Space::ShowPoses(float fraction) {
    for (Mover* mover : movers) mover->Absorb();
    SortByDepth();
    for (Mover* mover : movers) mover->Show(fraction);
}

void Space::SortByDepth() {
    const auto depth = [](const Mover* mover) { return DepthOf(mover->Self()); };
    if (!std::ranges::is_sorted(movers, {}, depth)) std::ranges::stable_sort(movers, {}, depth);
}

}  // namespace Engine::Simulation
