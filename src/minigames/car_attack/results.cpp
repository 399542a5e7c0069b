/*
 * Shows how the match ended. The end of the timer brings the win sound, confetti, the result panel
 * after `_delay` and the reward panel after two seconds. A lost match brings the game-over text
 * and a fade, after which the scene is loaded again, as the restart button also does.
 */
#include "minigames/car_attack/results.h"

#include "engine/audio/audio.h"
#include "minigames/car_attack/ai_car.h"

namespace CarAttack {
namespace {

constexpr float kSecondsBeforeReward = 2;
constexpr float kGameOverScale = 2.2f;
constexpr float kGameOverSeconds = 0.3f;
/// A match opens out of the same curtain that a lost one ends behind.
constexpr float kOpeningSeconds = 0.35f;

}  // namespace

void LevelCompleteCamAttack::Bind(Binder& settings) {
    settings.Link("_uiPanel", _uiPanel);
    settings.Link("restartButton", restartButton);
    settings.Value("_delay", _delay);
}

void LevelCompleteCamAttack::OnFirstFrame() {
    _uiPanel->Hide();
    restartButton->onClick.Subscribe(this, &RestartLevel);
    TimerCarAttack::OnTimerEnd.Subscribe(this, &LevelCompleteCamAttack::ShowUIPanelWithDelay);
}

void LevelCompleteCamAttack::ShowUIPanelWithDelay() {
    PlaySound("sounds/ui/win");
    // The car may be gone, in which case only the confetti is left out. Its size follows the
    // car's: a scale of 1.5 gives 3.
    if (const auto player = CarAttackManager::Instance().Player) {
        PlayEffect("effects/confetti", player->Position(), player->LocalScale().x * 2);
    }
    After(_delay, [this] { _uiPanel->Show(); });
}

// This override does not call the base class's OnCreate.
void LevelCompletePanelCarAttack::OnCreate() {
    TimerCarAttack::OnTimerEnd.Subscribe(this, &LevelCompletePanelCarAttack::UIManager_OnLevelComplete);
    Self().Hide();
}

void LevelCompletePanelCarAttack::UIManager_OnLevelComplete() {
    After(kSecondsBeforeReward, &LevelCompletePanelCarAttack::EnableUIGroup);
}

void LevelFailCarAttack::Bind(Binder& settings) {
    settings.Link("fadeImage", fadeImage);
    settings.Value("fadeDuration", fadeDuration);
    settings.Link("_gameOverText", _gameOverText);
}

void LevelFailCarAttack::OnCreate() {
    AiCar::OnLevelFail.Subscribe(this, &LevelFailCarAttack::HandlePlayerLevelIncreased);
    Tweens::Fade(fadeImage, 0, kOpeningSeconds);
}

// Despite its name, this answers AiCar::OnLevelFail and not a gain in level.
void LevelFailCarAttack::HandlePlayerLevelIncreased() {
    PlaySound("sounds/ui/lose");
    _gameOverText->Show();
    Tweens::Scale(_gameOverText, kGameOverScale, kGameOverSeconds);
    // The reload waits for the fade to complete, so the change of scene happens behind the opaque
    // image.
    Tweens::Fade(fadeImage, 1, fadeDuration).OnComplete(this, &ResetScene);
}

}  // namespace CarAttack
