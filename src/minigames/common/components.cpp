/*
 * Makes the two shared mini-game components known to the engine under their class names.
 */
#include "minigames/common/components.h"

#include "minigames/common/cross_btn.h"
#include "minigames/common/mini_game_reward_panel.h"

void RegisterMiniGameComponents() {
    RegisterComponent<CrossBTN>("CrossBTN");
    RegisterComponent<MiniGameRewardPanel>("MiniGameRewardPanel");
}
