/*
 * Announces the start of the race and judges arrivals by a running count, which relies on each
 * vehicle reporting once.
 */
#include "minigames/climber/game_manager.h"

#include "minigames/climber/race/finish_line.h"
#include "minigames/climber/ui/ui_controller.h"
#include "telemetry/data_sender.h"

namespace project::climber {

void GameManager::StartGame() {
    Data_Sender::SendBattleStartData("scribble_start_1");
    onGameStarted.Raise();
}

void GameManager::ReachedFinishLine(PlayerType playerType, FinishLine& finishLine) {
    const bool isPlayer = playerType == PlayerType::Player;
    // Whoever arrives first sets off the show, but a rival's opens no panel: the player loses only
    // on arriving later.
    if (++reachedFinishLineCount == 1) {
        Tween show = finishLine.PlayWinShow();
        if (isPlayer) show.OnComplete(UIController::Instance.Get(), &UIController::OpenWinPanel);
    } else if (isPlayer) {
        UIController::Instance->OpenLoosePanel();
    }
}

}  // namespace project::climber
