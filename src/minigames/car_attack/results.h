#pragma once

#include "minigames/common/mini_game_reward_panel.h"

namespace CarAttack {

/// Shows the result panel a moment after the countdown has ended.
class LevelCompleteCamAttack : public Component {
public:
    static void RestartLevel() { Scenes::Reload(); }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void ShowUIPanelWithDelay();

    Ref<Object> _uiPanel;
    Ref<Button> restartButton;
    float _delay = 1;  ///< Seconds.
};

/// The reward for a won match. It hides itself until its time has come.
class LevelCompletePanelCarAttack : public MiniGameRewardPanel {
public:
    void OnCreate() override;

private:
    void UIManager_OnLevelComplete();
    void EnableUIGroup() { Self().Show(); }
};

/// Announces a lost match, fades out and starts the next.
class LevelFailCarAttack : public Component {
public:
    static void ResetScene() { Scenes::Reload(); }

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    void HandlePlayerLevelIncreased();

    Ref<Image> fadeImage;
    float fadeDuration = 1;  ///< Seconds.
    Ref<Object> _gameOverText;
};

}  // namespace CarAttack
