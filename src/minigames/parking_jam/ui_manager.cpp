/*
 * Connects the car park's buttons to scene changes and swaps the play buttons for the panel when
 * the level ends. The buttons are subscribed once, on the first frame, while the start hint is
 * checked on every frame until a touch hides it.
 */
#include "minigames/parking_jam/ui_manager.h"

#include "ads/mobile_ads_manager.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "minigames/parking_jam/audio_manager.h"
#include "minigames/parking_jam/game_manager.h"
#include "minigames/parking_jam/level_manager.h"

namespace ParkingJam::Scripts {

void UiManager::Bind(Binder& settings) {
    settings.Link("restartButtonInGame", restartButtonInGame);
    settings.Link("homeButtonInGame", homeButtonInGame);
    settings.OptionalLink("restartButtonMenu", restartButtonMenu);
    settings.OptionalLink("homeButtonMenu", homeButtonMenu);
    settings.Link("levelCompleteParent", levelCompleteParent);
    settings.Value("isMainMenu", isMainMenu);
    settings.OptionalLink("startHint", startHint);
}

void UiManager::OnFirstFrame() {
    if (isMainMenu) return;
    // The menu pair is optional, so an empty link is passed over. Both restart buttons lead to
    // Skip, which moves on to the next level count.
    for (const Ref<Button>& skip : {restartButtonInGame, restartButtonMenu}) {
        if (skip) skip->onClick.Subscribe(this, &UiManager::Skip);
    }
    for (const Ref<Button>& home : {homeButtonInGame, homeButtonMenu}) {
        if (home) home->onClick.Subscribe(this, &UiManager::Home);
    }
}

void UiManager::OnFrame() {
    if (!startHint || !startHint->IsActive()) return;
    const std::vector<Touch>& touches = Input::Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) startHint->Hide();
}

void UiManager::OnLevelComplete() {
    // The flag decides only about the fanfare; the panel opens either way.
    if (GameManager::Instance->isLevelCompleted) AudioManager::audioManagerinstance->PlayLevelCompleteSfx();
    GameEnd();
}

void UiManager::GameEnd() {
    restartButtonInGame->Self().Hide();
    homeButtonInGame->Self().Hide();
    levelCompleteParent->Show();
}

void UiManager::Skip() {
    // Stored before the reload, so that the scene starting afresh can already read the new count.
    LevelManager::SetLevelCount(LevelManager::LevelCount() + 1);
    Scenes::Reload();
}

void UiManager::Home() {
    Vorlan::MobileAdsManager::Instance().ShowInterstitial({}, "ParkingJamHomeBtn");
    // Requested right after the ad call, without waiting for a result from it.
    Scenes::Load(kHubScene);
}

void UiManager::StartGame() {
    Scenes::Load(kParkingScene);
}

void UiMenu::OnQuit() {
    Application().quitRequested = true;
}

}  // namespace ParkingJam::Scripts
