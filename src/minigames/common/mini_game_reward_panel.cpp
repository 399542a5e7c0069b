/*
 * Pays out a mini-game's reward once and then moves on. The advert route and the Next route both
 * go through Pay, which records the amount in `paid`, and then FlyAndLeave, which runs Leave once
 * the coins have flown. The same record blocks a second payment.
 */
#include "minigames/common/mini_game_reward_panel.h"

#include "ads/ad_viewer.h"
#include "ads/mobile_ads_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "hub/ui_manager.h"
#include "race/gm.h"

void MiniGameRewardPanel::Bind(Binder& settings) {
    RewardMeterPanel::Bind(settings);
    settings.Value("RewardList", RewardList);
    settings.Required("advertPlacement", advertPlacement);
    settings.Value("paysBeforeAdvert", paysBeforeAdvert);
    settings.Value("interstitial", interstitial);
    settings.Value("interstitialAfterFly", interstitialAfterFly);
    settings.Value("interstitialInEditor", interstitialInEditor);
    settings.Value("flyCount", flyCount);
    settings.Value("cashCollectSFX", cashCollectSFX);
    settings.Value("hidesButtons", hidesButtons);
    // Only the panel's own: the game's screen may have a home button too.
    if (const Object* home = Self().Find("homeButton")) homeButton = home->Require<Button>();
}

void MiniGameRewardPanel::OnFirstFrame() {
    RewardMeterPanel::OnFirstFrame();
    if (homeButton) homeButton->onClick.Subscribe(this, &MiniGameRewardPanel::HomeCallBack);
}

int MiniGameRewardPanel::BaseReward() {
    return RewardList.empty() ? 0 : Random::Pick(RewardList);
}

void MiniGameRewardPanel::WatchAdCallBack() {
    if (paid) return;
    // Once paid here, the advert's answer no longer matters, and the counter is refreshed now as
    // well as after the flight.
    if (paysBeforeAdvert) {
        Pay(GetCurrentMultiplier());
        UpdateResBar();
    }
    Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guard(this, &MiniGameRewardPanel::OnAdvertAnswered),
                                                         advertPlacement);
}

void MiniGameRewardPanel::OnAdvertAnswered(bool granted) {
    if (!paysBeforeAdvert) {
        // A refusal leaves `paid` empty, so Next can still pay. If Next paid while the advert was
        // pending, a late grant adds nothing.
        if (!granted || paid) return;
        Pay(GetCurrentMultiplier());
    }
    FlyAndLeave();
}

void MiniGameRewardPanel::NextCallBack() {
    if (paid) return;
    // Marks the route without an advert, the only one after which Leave may show the delayed
    // interstitial.
    declinedAdvert = true;
    Pay(1);
    if (!interstitialAfterFly) ShowInterstitial();
    FlyAndLeave();
}

void MiniGameRewardPanel::HomeCallBack() {
    goesHome = true;
    NextCallBack();
}

void MiniGameRewardPanel::Pay(int multiplier) {
    // Must be set before FlyAndLeave, which dereferences it. A reward of 50 at multiplier 3 gives
    // 150; a result of 0 still counts as paid, because the optional then holds a value.
    paid = Reward() * multiplier;
    UIManager::AddCoin(*paid);
    OnPaid();

    meter->StopMeterMovement();
    LockButtons();
    if (!hidesButtons) return;
    watchAdButton->Self().Hide();
    nextButton->Self().Hide();
}

void MiniGameRewardPanel::FlyAndLeave() {
    if (!cashCollectSFX.empty()) PlaySound(cashCollectSFX);
    FlyCoins(flyCount.value_or(*paid), [this] { Leave(); });
}

void MiniGameRewardPanel::Leave() {
    UpdateResBar();
    if (declinedAdvert && interstitialAfterFly) ShowInterstitial();
    goesHome ? GM::LoadJandorScene() : ContinueAfterMiniGame();
}

void MiniGameRewardPanel::ShowInterstitial() const {
    if (interstitial.empty() || (Application().isEditor && !interstitialInEditor)) return;
    Vorlan::MobileAdsManager::Instance().ShowInterstitial({}, interstitial);
}

void ContinueAfterMiniGame() {
    GM::IsPlayingMiniGame ? GM::LoadJandorScene() : Scenes::Reload();
}
