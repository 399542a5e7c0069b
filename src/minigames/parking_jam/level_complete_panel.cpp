/*
 * Raises the stored level count, runs the shared panel's start, then reports the level. The count
 * goes first: with 4 stored, 5 is reported.
 */
#include "minigames/parking_jam/level_complete_panel.h"

#include "minigames/parking_jam/level_manager.h"
#include "telemetry/data_sender.h"

namespace ParkingJam::Scripts {

void LevelCompletePanel::OnFirstFrame() {
    LevelManager::SetLevelCount(LevelManager::LevelCount() + 1);
    MiniGameRewardPanel::OnFirstFrame();
    Data_Sender::SendBattleCompleteData(LevelManager::LevelCount(), "parking_complete", kReportedLevels);
}

}  // namespace ParkingJam::Scripts
