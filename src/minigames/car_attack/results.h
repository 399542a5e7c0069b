#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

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
