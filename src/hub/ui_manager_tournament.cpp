// Into the tournament, out of it, and its prize.

#include "ads/mobile_ads_manager.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/save_failed_notice.h"
#include "hub/ui_manager.h"
#include "race/gm.h"
#include "race/level_progress.h"
#include "telemetry/firebase_manager.h"

void UIManager::BindTournament(Binder& binder) {
    binder.Link("EventStartAd", EventStartAd);
    binder.Link("EventNextAd", EventNextAd);
    binder.Link("EventRewardAdBtn", EventRewardAdBtn);
    binder.Link("NextInitButton", NextInitButton);
    binder.Link("btnEventClose", btnEventClose);
    binder.Link("btnPrize", btnPrize);
    binder.Link("EventRewardPanel", EventRewardPanel);
    binder.Link("ClaimRewardEvent", ClaimRewardEvent);
}

void UIManager::BindTournamentButtons() {
    btnEvent->onClick.Subscribe(this, &UIManager::EventBtn_Callback);
    EventStartAd->onClick.Subscribe(this, &UIManager::EventStartNow);
    EventNextAd->onClick.Subscribe(this, &UIManager::EventStartNow);
    // The multiplier is read at the tap and not at binding; it is 2 unless an earlier
    // MultiplyCoins has changed it.
    EventRewardAdBtn->onClick.Subscribe(this, [this] { MultiplyCoins(multiplyValue); });
    NextInitButton->onClick.Subscribe(this, &UIManager::NextBtnInterstitial);
    btnEventClose->onClick.Subscribe(this, &UIManager::HomeBtn_Callback);
    btnPrize->onClick.Subscribe(this, [this] { EventRewardPanel->Show(); });
    ClaimRewardEvent->onClick.Subscribe(this, &UIManager::ClaimIt);
}

// Only swaps the hub for the tournament panel. The tournament flag stays as it is until
// EventStartNow sets it and reloads.
void UIManager::EventBtn_Callback() {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("TournamentOpen");
    ShowLevelReward(true);
    HideHubButtons();
    GM::Instance().HideStartInterface();
    GM::Instance().LevelCompleteUI_Event->Show();
}

void UIManager::EventStartNow() {
    LevelProgress::SetTournament(true);
    Scenes::Reload();
}

void UIManager::HomeBtn_Callback() {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("TournamentCrossTap");
    // The reward lives in this object and would be lost with the reload, so it is paid first. If
    // the panel was opened without a race, RewardValue is still 0 and nothing is added.
    PayIfUntaken();
    LevelProgress::SetTournament(false);
    Scenes::Reload();
}

// Records the hat before anything else changes. If that fails, the early return leaves the rank,
// the tournament flag and the race's reward untouched, so the claim can be repeated.
void UIManager::ClaimIt() {
    MarketDataManager& market = MarketDataManager::Instance();
    // The prize stays to be claimed while it cannot be recorded.
    if (!SaveFailedNotice::Told(market.SaveSelectedId(market.GetHatItemToUnlock(), MarketItemType::Hat))) return;
    PayIfUntaken();
    EndTournament();
    Preferences::SetInt(kRankKey, 0);
    EventRewardPanel->Hide();
    Vorlan::MobileAdsManager::Instance().ShowInterstitial(Guard(this, &UIManager::LoadSceneOnIntAdClosed),
                                                          "RewardClaim");
}

void UIManager::LoadSceneOnIntAdClosed(bool /*shown*/) {
    Scenes::Load(GM::kSceneName);
}

// Shares rewardTaken with the buttons of the level end: an unpaid reward of 40 is added once, and
// a further call adds nothing. It pays coins only, without the stars and the level step of
// PayAndAdvance.
void UIManager::PayIfUntaken() {
    if (!std::exchange(rewardTaken, true)) SetTotalScore();
}

void UIManager::EndTournament() {
    LevelProgress::SetTournament(false);
    // The flag alone would not change the scene that is still running, whose mode InTournament
    // reads.
    GM::Instance().gameMode = GameMode::Normal;
    Preferences::SetInt("EventFinished", 1);
}
