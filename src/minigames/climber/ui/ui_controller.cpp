/*
 * Switches the race screen between its states and handles leaving and restarting. The controls
 * appear when the store closes and give way to an end panel when one opens. Restarting and going
 * home both pass through here, so the interstitials are requested in one place.
 */
#include "minigames/climber/ui/ui_controller.h"

#include <fmt/core.h>

#include "ads/mobile_ads_manager.h"
#include "engine/core/application.h"
#include "minigames/climber/race/level_manager.h"

namespace project::climber {
namespace {

void ShowInterstitial(const std::string& placement) {
    // Nothing is requested in the editor.
    if (!Application().isEditor) Vorlan::MobileAdsManager::Instance().ShowInterstitial({}, placement);
}

}  // namespace

void UIController::Bind(Binder& settings) {
    settings.Link("winPanel", winPanel);
    settings.Link("loosePanel", loosePanel);
    settings.Link("gameOverPanel", gameOverPanel);
    settings.Link("drawArea", drawArea);
    settings.Link("drawHint", drawHint);
    settings.Link("raceCamera", raceCamera);
    settings.Link("levelBar", levelBar);
    settings.Link("levelText", levelText);
    settings.Link("homeButton", homeButton);
    settings.Link("restartButton", restartButton);
}

void UIController::OnCreate() {
    // The first controller keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
}

void UIController::OnFirstFrame() {
    // Gives a pair of buttons the same two actions, for the race controls and for both panels
    // below.
    const auto leaveBy = [this](Button& home, Button& restart) {
        home.onClick.Subscribe(this, [this] { HomeCallBack(true); });
        restart.onClick.Subscribe(this, &UIController::RestartCallback);
    };
    leaveBy(*homeButton, *restartButton);
    // Each of these panels needs children named "leaveButton" and "retryButton" that carry a
    // Button.
    for (const Ref<Object>& panel : {loosePanel, gameOverPanel}) {
        leaveBy(panel->Require("leaveButton").Require<Button>(), panel->Require("retryButton").Require<Button>());
    }
    // The stored count starts at 0, so the first level reads "Level 1". Widening before the
    // addition keeps the largest int from overflowing.
    levelText->SetText(fmt::format("Level {}", std::int64_t{LevelManager::CurrentLevel()} + 1));
}

void UIController::OnStoreCloseCallback() {
    ShowControls(true);
    raceCamera->Show();
}

void UIController::ShowControls(bool shown) {
    // The draw area is not among these, so OpenEndPanel hides it separately.
    for (Object* control : {&homeButton->Self(), &restartButton->Self(), &levelBar->Self(), drawHint.Get()}) {
        control->SetActive(shown);
    }
}

void UIController::SetMaxValue(float value) {
    trackLength = value;
    // The bar is fed the distance still to go, so its value falls from this maximum towards 0.
    levelBar->SetRange(0, value);
}

void UIController::OpenEndPanel(Object& panel) {
    ShowControls(false);
    drawArea->Hide();
    panel.Show();
}

void UIController::RestartCallback() {
    ShowInterstitial("ScribbleRestart");
    Scenes::Reload();
}

void UIController::HomeCallBack(bool isAdEnabled) {
    // The race and end panel buttons pass true, the store's home button false.
    if (isAdEnabled) ShowInterstitial("ScribbleHome");
    Scenes::Load("JandorScene");
}

}  // namespace project::climber
