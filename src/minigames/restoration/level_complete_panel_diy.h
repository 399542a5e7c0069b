#pragma once

#include "minigames/common/mini_game_reward_panel.h"

namespace DIYCar {

/// The win panel's reward meter. The level was counted before it opened; its home button leaves without paying
/// anything that was not paid already.
class levelCompletePanelDIY : public MiniGameRewardPanel {
public:
    levelCompletePanelDIY() : MiniGameRewardPanel(kHomePanelNames) {}

protected:
    void HomeCallBack() override;
};

}  // namespace DIYCar
