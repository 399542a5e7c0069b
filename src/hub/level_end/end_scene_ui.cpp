/*
 * Drives the two alternative reward dials of the level-complete panel. Both multiply the reward by
 * the dial's current factor and hand the payment and the move to the next level to UIManager.
 * EndSceneUI builds on RewardMeterPanel, stops its needle and locks its buttons on a press.
 * SpinMeterLevelComplete decides in OnCreate which dial is seen, and from then on follows
 * UIManager's reward state frame by frame.
 */
#include "hub/level_end/end_scene_ui.h"

#include "frame/sound_manager.h"
#include "frame/tag_manager.h"
#include "hub/chest_board/pg_board.h"
#include "hub/spin_wheel/panel_spin_wheel.h"
#include "hub/ui_manager.h"
#include "race/level_progress.h"

void EndSceneUI::OnEnable() {
    UIManager::Instance().CurrentScoreUpdater();
    SetReward(UIManager::Instance().RewardValue);
    // From the fourth level on, a full set of keys opens the chest board over the panel, and from the third a free
    // spin opens the wheel over both.
    const int level = LevelProgress::Index();
    if (level >= 3 && PGBoard::getUnlockedKeysAmount() >= PGBoard::puzzleGameUnlockedKeysAmount)
        UIManager::Instance().OpenPgBoard();
    if (level >= 2 && PanelSpinWheel::IsSpinAvailable()) UIManager::Instance().OpenSpinWheel();
}

void EndSceneUI::OnFirstFrame() {
    // This override replaces the base's first frame, so the base's own set-up has to be called
    // here.
    RewardMeterPanel::OnFirstFrame();
    UIManager::Instance().imgSpecialLevel->Hide();
}

void EndSceneUI::WatchAdCallBack() {
    // The needle stops before the multiplier is read, so the factor paid is the one the player
    // sees.
    meter->StopMeterMovement();
    LockButtons();
    UIManager::Instance().MultiplyCoins(GetCurrentMultiplier());
}

void EndSceneUI::NextCallBack() {
    LockButtons();
    UIManager::Instance().NextBtnInterstitial();
}

void EndSceneUI::FlyResource(std::function<void()> afterGiveReward) {
    SoundManager::Play(&SoundManager::cashCollectSFX);
    FlyCoins(10, std::move(afterGiveReward));
}

void SpinMeterLevelComplete::Bind(Binder& settings) {
    settings.Link("rewardSystem2X", rewardSystem2X);
    settings.Link("meter", meter);
    settings.Link("btnWatchAd", btnWatchAd);
    settings.Link("btnNext", btnNext);
    settings.Link("txtRewardValue", txtRewardValue);
}

void SpinMeterLevelComplete::OnCreate() {
    // Exactly one of the two dials is left active: this one if the setting is on, otherwise
    // rewardSystem2X.
    const bool inUse = TagManager::IsSpinAdRewardEnabled();
    rewardSystem2X->SetActive(!inUse);
    Self().SetActive(inUse);
    if (inUse) MeterMovement();
}

void SpinMeterLevelComplete::MeterMovement() {
    meter->StartMeterMovement();
}

void SpinMeterLevelComplete::OnFirstFrame() {
    btnWatchAd->onClick.Subscribe(this, &SpinMeterLevelComplete::WatchAdCallBack);
    btnNext->onClick.Subscribe(this, [] { UIManager::Instance().NextBtnInterstitial(); });
}

void SpinMeterLevelComplete::OnFrame() {
    const UIManager& hub = UIManager::Instance();
    btnWatchAd->interactable = !hub.IsRewardTaken();
    // Follows the moving needle: a reward of 50 at factor 3 reads 150. Once the reward is taken,
    // the text keeps its last value.
    if (!hub.IsRewardTaken()) txtRewardValue->SetText(hub.RewardValue * GetCurrentMultiplier());
}

void SpinMeterLevelComplete::WatchAdCallBack() {
    // The needle keeps swinging, so the factor is fixed here, at the moment of the press.
    UIManager::Instance().MultiplyCoins(GetCurrentMultiplier());
}
