/*
 * Steers rivals in two ways: one component hands its navigation agent random destinations while
 * the match runs, the other moves its own object along fixed corners, whatever the state of the
 * match.
 */
#include "minigames/car_attack/random_movement.h"

#include "minigames/car_attack/match.h"

namespace CarAttack {
namespace {

constexpr float kSampleDistance = 1;
constexpr float kCornerReached = 4.5f;

}  // namespace

void RandomMovement::StopMovement() {
    isMovementEnabled = false;
    // Clearing the flag only ends new destinations; the agent must also be halted, or it would go
    // on to its last one.
    agent->isStopped = true;
}

void RandomMovement::Bind(Binder& settings) {
    settings.Value("angularSpeed", angularSpeed);
    settings.Value("range", range);
    settings.Link("centrePoint", centrePoint);
}

void RandomMovement::OnCreate() {
    agent = Self().Require<NavMeshAgent>();
    agent->angularSpeed = angularSpeed;
    LevelStartCarBattle::OnLevelStart.Subscribe(this, [this] { isMovementEnabled = true; });
    TimerCarAttack::OnTimerEnd.Subscribe(this, &RandomMovement::StopMovement);
}

void RandomMovement::OnFrame() {
    if (!isMovementEnabled) return;
    const Vec3 point = centrePoint->Position() + Random::InsideUnitSphere() * range;
    // A point with nothing walkable within 1 unit is dropped, and the agent keeps its earlier
    // destination.
    if (const auto walkable = agent->Walkable().SamplePosition(point, kSampleDistance))
        agent->SetDestination(*walkable);
}

void Circuit::Bind(Binder& settings) {
    settings.Required("corners", corners);
    settings.Link("car", car);
    // An empty list would leave no corner to read and make the remainder in OnFrame divide by
    // zero.
    if (corners.empty()) settings.Take("corners").Fail("a circuit needs a corner");
}

void Circuit::OnFrame() {
    Self().SetPosition({corners[next].x, 0, corners[next].y});
    // After the last corner comes the first: with four corners, (3 + 1) % 4 is 0.
    if (car && glm::distance(car->Position(), Self().Position()) < kCornerReached) next = (next + 1) % corners.size();
}

}  // namespace CarAttack
