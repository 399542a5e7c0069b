#pragma once

#include "engine/effects/particle_system.h"
#include "engine/physics/hinge_joint.h"
#include "minigames/climber/race/abstract_player_controller.h"

namespace project::climber {

/// The player's vehicle: it carries the body from the store and leans with the ground.
class PlayerController : public AbstractPlayerController {
public:
    static inline Ref<PlayerController> Instance;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Mounts the body of that template.
    void SelectPlayer(std::string_view body);
    /// Mounts one of `playerList`.
    void SelectPlayer() { SelectPlayer(Random::Pick(playerList)); }
    /// To the finish line.
    float GetDistance() const { return glm::distance(Self().Position(), finishLineTr->Position()); }

private:
    void OnGameStarted() override;
    void OnArrived(FinishLine& finishLine) override;
    Routine MoveAxles();
    void LeanWithGround();

    float rotationSpeed = 5;
    float raycastDistance = 1;
    Ref<Object> finishLineTr;
    std::vector<std::string> playerList;
    Ref<HingeJoint> leftF_HJ, rightF_HJ, leftB_HJ, rightB_HJ;
    Ref<Object> levelEndCamera;
    Ref<ParticleSystem> buyEffect;
    Ref<AudioSource> engineSound;

    Ref<Object> _player;
    std::optional<int> earlierFrameRate;
};

}  // namespace project::climber
