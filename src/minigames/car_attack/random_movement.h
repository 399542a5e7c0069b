#pragma once

#include "engine/navigation/navigation.h"
#include "engine/prelude.h"

namespace CarAttack {

/// Sends a rival to a new point near `centrePoint` every frame, from the start of the match to its end.
class RandomMovement : public Component {
public:
    void StopMovement();

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    float angularSpeed = 120;  ///< Degrees a second.
    float range = 1;
    Ref<NavMeshAgent> agent;
    Ref<Object> centrePoint;
    bool isMovementEnabled = false;
};

/// Leads a rival round the town: its object steps to the next corner of a circuit whenever the car comes near.
class Circuit : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFrame() override;

private:
    std::vector<Vec2> corners;  ///< x and z.
    Ref<Object> car;
    std::size_t next = 0;
};

}  // namespace CarAttack
