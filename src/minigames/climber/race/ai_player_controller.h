/*
 * Adds to the shared vehicle a rival's own supply of wheels: shapes from its settings, picked at
 * random before the start and again by a routine during the race.
 */
#pragma once

#include "minigames/climber/drawing/stroke_mesh.h"
#include "minigames/climber/race/abstract_player_controller.h"
#include "minigames/climber/race/wheel.h"

namespace project::climber {

/// A rival. It tries other wheels at random, whatever lies ahead.
class AiPlayerController : public AbstractPlayerController {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void OnGameStarted() override;
    void OnArrived(FinishLine& finishLine) override;
    void StopMovement(FinishLine& finishLine) override;
    Routine ChangeWheelsNowAndThen();
    void ChangeWheels();

    std::vector<StrokeMesh> wheelsMesh;
    std::vector<Ref<Wheel>> wheels;
    // Set on arrival and never cleared; the routine ends when its current wait is over.
    bool shouldAiStop = false;
};

}  // namespace project::climber
