#pragma once

#include "engine/physics/physics.h"
#include "minigames/climber/race/finish_line.h"

namespace project::climber {

/// Marks where the axles sit on a vehicle's body.
class Vehicle : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Link("forwardHingeJointTr", forwardHingeJointTr);
        settings.Link("backwardHingeJointTr", backwardHingeJointTr);
    }

    Ref<Object> forwardHingeJointTr;
    Ref<Object> backwardHingeJointTr;
};

/// What the player's vehicle and its rivals share: waiting for the start, and parking on the finish line.
class AbstractPlayerController : public Component {
public:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    /// Keeps the vehicle near the ground.
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Only the first call counts.
    void FinishLineCallBack(FinishLine& finishLine);
    bool IsReachedFinishLine() const { return isReachedFinishLine; }

protected:
    virtual void OnGameStarted();
    virtual void OnArrived(FinishLine& finishLine) = 0;
    virtual void StopMovement(FinishLine& finishLine);
    std::optional<RayHit> GroundWithin(float distance) const;

private:
    bool isReachedFinishLine = false;
    bool settingDown = false;
};

}  // namespace project::climber
