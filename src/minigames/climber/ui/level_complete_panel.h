#pragma once

#include "minigames/climber/race/level_manager.h"
#include "minigames/common/mini_game_reward_panel.h"
#include "telemetry/data_sender.h"

namespace project::climber::UI {

/// The win panel. The level counts as won as soon as it opens.
class LevelCompletePanel : public MiniGameRewardPanel {
public:
    LevelCompletePanel() : MiniGameRewardPanel(kHomePanelNames) {}
    void OnFirstFrame() override {
        MiniGameRewardPanel::OnFirstFrame();
        LevelManager::SetCurrentLevel(std::min(LevelManager::CurrentLevel(), kMostLevels - 1) + 1);
        Data_Sender::SendBattleCompleteData(LevelManager::CurrentLevel(), "scribble_complete", kReportedLevels);
    }

private:
    static constexpr int kReportedLevels = 5;
    static constexpr int kMostLevels = std::numeric_limits<int>::max();
};

}  // namespace project::climber::UI
