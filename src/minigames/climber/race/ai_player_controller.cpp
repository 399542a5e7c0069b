/*
 * Gives a rival random wheels, once before the race and then every few seconds until it arrives.
 * Its motors start only with the race. On arrival the base class calls StopMovement, which ends
 * the changes, and then OnArrived, which reports to the game manager.
 */
#include "minigames/climber/race/ai_player_controller.h"

#include "engine/physics/hinge_joint.h"
#include "minigames/climber/drawing/draw_mesh_helper.h"
#include "minigames/climber/game_manager.h"

namespace project::climber {
namespace {

constexpr int kShortestWait = 2;  ///< Seconds, like the longest.
constexpr int kLongestWait = 6;

}  // namespace

void AiPlayerController::Bind(Binder& settings) {
    settings.Required("wheelsMesh", wheelsMesh);
    settings.Links("wheels", wheels);
}

void AiPlayerController::OnFirstFrame() {
    // The base class subscribes to the start of the race here; without it OnGameStarted would not
    // be called.
    AbstractPlayerController::OnFirstFrame();
    ChangeWheels();
}

void AiPlayerController::OnGameStarted() {
    AbstractPlayerController::OnGameStarted();
    for (HingeJoint* joint : Self().AllInChildren<HingeJoint>()) joint->useMotor = true;
    Start(ChangeWheelsNowAndThen());
}

Routine AiPlayerController::ChangeWheelsNowAndThen() {
    while (true) {
        co_await Seconds(static_cast<float>(Random::Range(kShortestWait, kLongestWait + 1)));
        // Tested after the wait, so a rival that parked in the meantime keeps the wheels it came
        // on.
        if (shouldAiStop) co_return;
        ChangeWheels();
    }
}

void AiPlayerController::ChangeWheels() {
    DrawMeshHelper::SetWheelMesh(wheels, Random::Pick(wheelsMesh).Geometry());
}

void AiPlayerController::StopMovement(FinishLine& finishLine) {
    shouldAiStop = true;
    AbstractPlayerController::StopMovement(finishLine);
}

void AiPlayerController::OnArrived(FinishLine& finishLine) {
    GameManager::Instance().ReachedFinishLine(PlayerType::AI, finishLine);
}

}  // namespace project::climber
