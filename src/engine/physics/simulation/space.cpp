#include "engine/physics/simulation/space.h"

#include <unordered_map>

#include "engine/core/scene.h"

namespace Engine::Simulation {
namespace {

constexpr float kSecondsToSleep = 0.6f;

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
    sorted = false;
    mover.reshaped = true;
    mover.Restart();
    Reattach(mover.body.Self());
}

void Space::Remove(Mover& mover) {
    for (Hinge* hinge : hinges) {
        if (hinge->Joins(mover)) hinge->Release();
    }
    while (!mover.volumes.empty()) mover.volumes.back()->Withdraw();
    if (mover.lane != 0) {
        --lanes[mover.lane].members;
        std::erase(lanes[mover.lane].bodies, &mover);
    }
    mover.lane = 0;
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

void Space::Unfiled(Volume& volume) {
    unfiledLayers |= LayerBit(volume.layer);
    if (std::exchange(volume.unfiled, true)) return;
    unfiled.push_back(&volume);
}

void Space::Filed(Volume& volume) {
    volume.unfiled = false;
    std::erase(unfiled, &volume);
}

void Space::FileSolids(std::uint32_t layers) {
    if (!(unfiledLayers & layers)) return;
    unfiledLayers = 0;
    std::erase_if(unfiled, [&](Volume* volume) {
        if (!(layers & LayerBit(volume->layer))) {
            unfiledLayers |= LayerBit(volume->layer);
            return false;
        }
        volume->FileNow();
        return true;
    });
}

void Space::Step(float seconds) {
    for (Mover* mover : movers) mover->Absorb();
    SortByDepth();
    AssignLanes();
    // A lane takes up what has changed of its own bodies, unless a parent has changed, which may hand a collider to
    // another body.
    const bool lanesPrepare = Object::ParentChanges() == parentsAtLastStep;
    for (Volume* volume : volumes) {
        if (lanesPrepare && volume->mover && volume->mover->lane != 0 && !volume->edited) continue;
        volume->Refresh();
        volume->SyncFixture();
        volume->SyncMirrors(lanes, laneLayers);
    }
    for (Mover* mover : movers) {
        if (mover->lane == 0) mover->BeforeStep(seconds);
    }
    for (Hinge* hinge : hinges) hinge->BeforeStep(seconds);

    // Each lane's bodies take up their step there, while the others do here, parents first.
    const auto steppedHere = [&] {
        if (!movers.empty()) world.stepSimulation(seconds, 0);
        for (Mover* mover : movers) {
            if (mover->lane == 0) TakeUpStep(*mover, nullptr);
        }
    };
    lanes.ForEach(steppedHere, [seconds, lanesPrepare](Lane& lane) {
        for (Mover* mover : lane.bodies) {
            if (lanesPrepare) {
                for (Volume* volume : mover->volumes) {
                    volume->Refresh(&lane.moved);
                    volume->SyncFixture();
                }
            }
            mover->BeforeStep(seconds);
        }
        lane.world.stepSimulation(seconds, 0);
        for (Mover* mover : lane.bodies) TakeUpStep(*mover, &lane.moved);
    });
    for (const auto& lane : lanes) {
        for (Volume* volume : lane->moved) volume->File();
        lane->moved.clear();
    }
    std::array<btDispatcher*, Lanes::kCount + 1> dispatchers{&dispatcher};
    std::ranges::transform(lanes, dispatchers.begin() + 1, [](const auto& lane) { return &lane->Dispatcher(); });
    contacts.FindCollisions(dispatchers);
    contacts.FindTriggers(volumes);
    contacts.Tell();
    parentsAtLastStep = Object::ParentChanges();
}

void Space::TakeUpStep(Mover& mover, std::vector<Volume*>* moved) {
    // In one go while the body's data is at hand: what the step made of it, its transform, then its colliders.
    mover.AfterStep();
    mover.Show(1);
    for (Volume* volume : mover.volumes) volume->Refresh(moved);
    mover.Settle();
}

void Space::ShowPoses(float fraction) {
    // Before the lanes start, as it reads every body.
    SortByDepth();
    const auto here = [&] {
        for (Mover* mover : movers) {
            if (mover->lane == 0) mover->Absorb();
        }
        for (Mover* mover : movers) {
            if (mover->lane == 0) mover->Show(fraction);
        }
    };
    lanes.ForEach(here, [fraction](Lane& lane) {
        for (Mover* mover : lane.bodies) {
            mover->Absorb();
            mover->Show(fraction);
        }
    });
}

void Space::SortByDepth() {
    // Depths change only when a body joins or an object changes its parent.
    if (sorted && sortedAt == Object::ParentChanges()) return;
    sorted = true;
    sortedAt = Object::ParentChanges();
    std::vector<std::pair<int, Mover*>> byDepth;
    byDepth.reserve(movers.size());
    for (Mover* mover : movers) byDepth.emplace_back(DepthOf(mover->Self()), mover);
    if (!std::ranges::is_sorted(byDepth, {}, &std::pair<int, Mover*>::first)) {
        std::ranges::stable_sort(byDepth, {}, &std::pair<int, Mover*>::first);
        std::ranges::transform(byDepth, movers.begin(), &std::pair<int, Mover*>::second);
    }

    // A body stands alone when it is at the top and carries no other.
    std::unordered_map<const Object*, Mover*> tops;
    for (const auto& [depth, mover] : byDepth) {
        mover->loose = depth == 0;
        if (depth == 0) {
            tops.emplace(&mover->Self(), mover);
            continue;
        }
        const Object* top = &mover->Self();
        while (top->Parent()) top = top->Parent();
        if (const auto found = tops.find(top); found != tops.end()) found->second->loose = false;
    }
}

bool Space::Hinged(const Mover& mover) const {
    return std::ranges::any_of(hinges, [&](const Hinge* hinge) { return hinge->Involves(mover); });
}

void Space::AssignLanes() {
    std::uint32_t moving = 0;
    for (const Mover* mover : movers) {
        if (mover->layer >= 0) moving |= LayerBit(mover->layer);
    }
    std::uint32_t reached = 0;
    for (const auto& lane : lanes) lane->bodies.clear();
    for (Mover* mover : movers) {
        const int layer = mover->layer;
        // A body that is to be built anew is built here first, and its layer known.
        const bool alone =
            mover->loose && layer >= 0 && !mover->reshaped && !(Meets(layer) & moving) && !Hinged(*mover);
        if (alone != (mover->lane != 0)) {
            if (mover->lane != 0) --lanes[mover->lane].members;
            mover->lane = alone ? lanes.Emptiest() : 0;
            if (mover->lane != 0) ++lanes[mover->lane].members;
            mover->actor.MoveTo(WorldOf(mover->lane));
        }
        if (!alone) continue;
        lanes[mover->lane].bodies.push_back(mover);
        reached |= Meets(layer);
    }
    if (reached == laneLayers) return;
    laneLayers = reached;
    for (Volume* volume : volumes) volume->SyncMirrors(lanes, laneLayers);
}

}  // namespace Engine::Simulation
