// From the level-complete panel to the next scene.

#include "ads/ad_viewer.h"
#include "ads/mobile_ads_manager.h"
#include "frame/tag_manager.h"
#include "hub/level_end/end_scene_ui.h"
#include "hub/season_pass/panel_free_pass.h"
#include "hub/ui_manager.h"
#include "race/gm.h"
#include "race/level_progress.h"
#include "race/racer/collsions.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/logger.h"

namespace {

// This is an index from zero: after the last level, play goes on at index 2, and 0 and 1 do not
// come again.
constexpr int kFirstRepeatedLevel = 2;  // The levels before it teach, and are played once.
constexpr float kCountUpSeconds = 1;

// Asks for the mode of the running race, not for the flag that LevelProgress::SetTournament sets.
bool InTournament() {
    return GM::Instance().gameMode == GameMode::Event;
}

/// Counts `value` up to `to` on those of the labels that the scene has.
void CountUp(UIManager& hub, int& value, int to, const std::array<Ref<Text>, 2>& labels) {
    // This runs on after CountUp has returned, so it holds its own copy of the labels but reads
    // the counter by reference. The counter must therefore outlive the tween, and both callers
    // pass a member of the hub.
    const auto show = [&value, labels] {
        for (const auto& label : labels) {
            if (label) label->SetText(value);
        }
    };
    show();
    Tweens::Value(hub, value, to, kCountUpSeconds).OnUpdate(&hub, show);
}

}  // namespace

// The reward is final at once and only the displayed counters lag behind, so a tap during the
// count-up still pays in full. A result of 40 sets the doubled reward to 80.
void UIManager::CurrentScoreUpdater() {
    RewardValue = GM::Instance().pathFollower->c->multiply;
    RewardMultiplyValue = 2 * RewardValue;
    CountUp(*this, rewardValueTween, RewardValue, {PointText, NormalCoin});
    CountUp(*this, rewardMultiplyValueTween, RewardMultiplyValue, {Multiplied, EventMultiplied});
}

void UIManager::MultiplyCoins(int multiplier) {
    // Marked as taken before the advert opens, so that a second tap, here or on the next button,
    // cannot pay again while it runs.
    if (std::exchange(rewardTaken, true)) return;
    multiplyValue = multiplier;
    Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guard(this, &UIManager::OnRewardedAdClosed),
                                                         InTournament() ? "TournamentDoubleCoin" : "DoubleCoin");
}

void UIManager::OnRewardedAdClosed(bool rewarded) {
    NextButton->Hide();
    RewardAdBtn->Hide();
    if (rewarded) {
        Start(PayMultiplied());
    } else {
        PayAndAdvance(RewardValue);
        NextCallBack();
    }
}

Routine UIManager::PayMultiplied() {
    co_await Seconds(0.1f);
    PointText->SetText(RewardMultiplyValue);
    // A reward of 40 with a multiplier of 3 pays 120.
    PayAndAdvance(RewardValue * multiplyValue);
    NextCallBack();
}

void UIManager::NextBtnInterstitial() {
    if (std::exchange(rewardTaken, true)) return;
    if (InTournament()) {
        LevelProgress::SetTournament(true);
        Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("TournamentNextTap");
    }
    // Pays before the interstitial, so coins and progress are already stored if the game is closed
    // during the advert.
    PayAndAdvance(RewardValue);
    Vorlan::MobileAdsManager::Instance().ShowControlledInterstitial(currentLevel, "NextBtn",
                                                                    Guard(this, [this](bool) { NextCallBack(); }));
}

void UIManager::PayAndAdvance(int coins) {
    AddCoin(coins);
    // Stars are given in the tournament too, as the return for it comes further down.
    PanelFreePass::AddStars(1 + GM::Instance().pathFollower->c->JumpBonus());
    UpdateTotalScore();
    if (InTournament()) return;
    // With 10 levels, index 9 is the last, since 9 + 1 reaches the size, and index 2 is stored
    // next. Only the preferences change here; currentLevel still names the level just played, and
    // AfterGiveReward relies on that.
    const bool isLast = currentLevel + 1 >= std::ssize(GM::Instance().LevelPrefabs);
    Preferences::SetInt(LevelProgress::kIndexKey, isLast ? kFirstRepeatedLevel : currentLevel + 1);
    Preferences::SetInt(LevelProgress::kShownIndexKey, currentLevelText + 1);
}

void UIManager::NextCallBack() {
    _endSceneUI->FlyResource(Guard(this, &UIManager::AfterGiveReward));
}

void UIManager::AfterGiveReward() {
    _endSceneUI->UpdateResBar();
    GM& gm = GM::Instance();
    if (GM::IsMiniGameLevel()) return gm.PlayMiniGame();

    const int offerEvery = TagManager::GetLevelEndOfferModifier();
    // A modifier of 5 brings the offer after the levels with index 4, 9 and so on. The test for at
    // least 1 comes first because it turns the offer off and also keeps the remainder from
    // dividing by zero.
    if (offerEvery >= 1 && (currentLevel + 1) % offerEvery == 0) {
        Environment::Current().fog = false;
        gm._camera->Hide();
        levelEndOffer->Show();
        if (gm.currentLvlPrefab) gm.currentLvlPrefab->Hide();
        Self().Hide();
    } else {
        Scenes::Load(GM::kSceneName);
    }
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("AllBattleStart");
}

void UIManager::Reload() {
    const auto reload = [](bool /*shown*/) {
        Scenes::Reload();
        Vorlan::Logger::LogEvent("AllRetry");
    };
    Vorlan::MobileAdsManager::Instance().ShowInterstitial(Guard(this, reload), "AllRetry");
}
