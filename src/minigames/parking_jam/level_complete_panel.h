#pragma once

#include "minigames/common/mini_game_reward_panel.h"

namespace ParkingJam::Scripts {

/// The reward panel of an emptied car park. Opening it counts the level as played.
class LevelCompletePanel : public MiniGameRewardPanel {
public:
    LevelCompletePanel() : MiniGameRewardPanel(kHomePanelNames) {}
    void OnFirstFrame() override;

private:
    static constexpr int kReportedLevels = 5;
};

}  // namespace ParkingJam::Scripts
