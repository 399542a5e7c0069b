#pragma once

#include "engine/path/bezier_path.h"
#include "engine/prelude.h"

class Collsions;
class Player;

enum class FollowerType { Curved, Straight };
enum class Players { Bot, Player };

/// Carries a racer along the track and owns its speed. A curved track is followed by distance; on a straight one the
/// racer is pushed forward under gravity until the finish line. Speeds are world units a second.
class RacePathFollower : public Component {
public:
    /// Lets the racer fall and bump into things, or carries it as a trigger.
    void SetUnderPhysics(bool on);
    void OnPathChanged();

    // The chase ending's buttons, each after a moment.
    Routine Nexts() { return ShowSoon(Next); }
    Routine Retrys() { return ShowSoon(Retry); }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;

    Ref<Player> player;  ///< Empty on a chased car, which has no rider.
    Ref<Collsions> c;
    FollowerType m_FollowerType = FollowerType::Curved;
    Players players = Players::Player;
    EndOfPath endOfPathInstruction = EndOfPath::Stop;
    float speed = 0;
    float BotSpeed = 4;
    float distanceTravelled = 0;
    float MaxSpeed = 2;
    float MinSpeed = 1;
    float IncreazseMultiplier = 0.1f;  ///< Gained or lost in a second.
    Ref<Object> Next, Retry, TimeText;

private:
    void TakePath();
    void FollowCurve();
    void DriveStraight();
    /// Speeds up while the pointer is held, and coasts down when it is not.
    void Throttle();
    /// Moves `pace` towards the top speed, from either side.
    void Accelerate(float& pace);
    void StandIfStopped(float& pace);
    void Advance(float pace);
    /// Holds a straight racer's body level with its root along the road.
    void KeepBodyAbreast();
    static Routine ShowSoon(Ref<Object> button);

    Ref<BezierPath> path;
    bool joinedPath = false;
};
