#include "engine/physics/simulation/lanes.h"

#include "engine/jobs/job.h"

namespace Engine::Simulation {
namespace {

constexpr float kBoxLead = 0.5f;  ///< How far a moving body's box reaches ahead, as a share of half its size.
/// Loose bodies settle well with this many; a chain of joints asks for more of its own.
constexpr int kSolverIterations = 6;
constexpr int kWorthSharing = 24;  ///< Bodies in lanes, in all.
/// Each lane's share of the contacts of a falling town.
constexpr int kLaneContacts = 128;

}  // namespace

btDefaultCollisionConstructionInfo ContactPools(int contacts) {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = contacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = contacts;
    return pools;
}

BulletWorld::BulletWorld(btCollisionDispatcher& dispatcher, btDbvtBroadphase& broadphase,
                         btSequentialImpulseConstraintSolver& solver, btCollisionConfiguration& configuration,
                         btOverlapFilterCallback& filter)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    setForceUpdateAllAabbs(false);
    // A box that reaches ahead of a moving body is refiled less often: a fragment in flight would leave its own
    // every step.
    broadphase.m_prediction = kBoxLead;
    getPairCache()->setOverlapFilterCallback(&filter);
    btContactSolverInfo& info = getSolverInfo();
    info.m_numIterations = kSolverIterations;
    info.m_restitutionVelocityThreshold = 1;
    // Overlaps are undone by moving things apart, never by giving them speed.
    info.m_splitImpulsePenetrationThreshold = 0;
}

Lane::Lane(btOverlapFilterCallback& filter)
    : configuration(ContactPools(kLaneContacts)), world(dispatcher, broadphase, solver, configuration, filter) {}

Lanes::Lanes(btOverlapFilterCallback& filter) {
    for (auto& lane : lanes) lane = std::make_unique<Lane>(filter);
}

int Lanes::Emptiest() const {
    const auto emptiest = std::ranges::min_element(lanes, {}, [](const auto& lane) { return lane->members; });
    return static_cast<int>(emptiest - lanes.begin()) + 1;
}

void Lanes::ForEach(const std::function<void()>& alongside, const std::function<void(Lane&)>& work) {
    std::vector<Lane*> busy;
    int bodies = 0;
    for (const auto& lane : lanes) {
        if (lane->members == 0) continue;
        busy.push_back(lane.get());
        bodies += lane->members;
    }
    // Waking workers costs more than a few bodies do.
    if (bodies < kWorthSharing) {
        alongside();
        for (Lane* lane : busy) work(*lane);
        return;
    }
    Job job(static_cast<int>(busy.size()), 1, [&](int index) { work(*busy[static_cast<std::size_t>(index)]); });
    alongside();
    job.Complete();
}

}  // namespace Engine::Simulation
