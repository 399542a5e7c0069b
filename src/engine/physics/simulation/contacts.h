#pragma once

#include <map>
#include <span>

#include "engine/physics/simulation/volume.h"

namespace Engine::Simulation {

/// Keeps track of what touches what, and tells components of it in the order in which the colliders were enabled.
class Contacts {
public:
    /// Finds this step's contacts. No component hears of them yet.
    void FindCollisions(std::span<btDispatcher* const> dispatchers);
    void FindTriggers(const std::vector<Volume*>& volumes);
    /// Calls the components, which may then do anything.
    void Tell();

private:
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<VolumeId, VolumeId>;  ///< The lower first.

    struct Touch {
        Phase phase = Phase::Enter;
        Vec3 relativeVelocity{0};          ///< With `points`, as the first of a solid pair sees it.
        std::vector<ContactPoint> points;  ///< Only on enter.
        bool inPassing = false;            ///< A trigger that was crossed within one step.
    };
    using Touches = std::map<Key, Touch>;

    void AddManifold(const btPersistentManifold& manifold);
    void FindTriggersOf(Volume& volume);
    static void TellTrigger(Collider& own, Collider& other, const Touch& touch, bool first);
    static void TellCollision(Collider& own, Collider& other, const Touch& touch, bool first);
    static void Tell(Touches& touches, decltype(&TellTrigger) tell);

    Touches collisions;
    Touches overlaps;
    std::vector<Volume*> nearby;
};

}  // namespace Engine::Simulation
