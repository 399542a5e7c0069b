#pragma once

#include "engine/physics/collider.h"
#include "playtest/pilots/race.h"

class GM;

namespace Playtest {

/// Finds the way across the road ahead that gains the most.
class RaceLine {
public:
    RaceLine(const GM& race, RaceAim aim);

    /// Where to head now, in world units to the right of the middle of the road.
    float NextSide();

private:
    /// Something on the road that is worth touching, or worth missing.
    struct Mark {
        Ref<Collider> collider;
        float worth = 0;
        float distance = 0;
        float left = 0, right = 0;  ///< All that it may cover.
        bool drives = false;
    };

    void Locate(Mark& mark) const;

    const GM& gm;
    std::vector<Mark> marks;
};

}  // namespace Playtest
