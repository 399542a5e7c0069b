/*
 * Keeps the coin balance in the preferences and drives the hub's labels, buttons and panels. When
 * enabled, the hub shows the stored balance; on the first frame it reads the level, wires the
 * buttons and may open a reward panel by itself. During a race, IncreasePoints gathers the reward
 * in RewardValue, which stays apart from the balance until AddCoin pays it in. TotalScore is only
 * a copy for display, so UpdateTotalScore has to follow a change of the balance before the label
 * is right again.
 */
#include "hub/ui_manager.h"

#include "frame/sound_manager.h"
#include "hub/chest_board/pg_board.h"
#include "hub/level_end/end_scene_ui.h"
#include "hub/offers/panel_bonus_level.h"
#include "race/level_progress.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/user_stats.h"

namespace {

// Changing this string would leave the coins that players already have behind under the old key.
constexpr const char* kBalanceKey = "LifeTimeScore";

}  // namespace

// A stored balance below zero reads as 0, so -30 counts as no coins.
int UIManager::GetTotalCoin() {
    return std::max(Preferences::GetInt(kBalanceKey), 0);
}

void UIManager::SaveTotalCoin(int amount) {
    Preferences::SetInt(kBalanceKey, amount);
}

// Writes the clamped balance back before adding, so that an old debt does not swallow the gain:
// with -30 stored, adding 50 gives 50 and not 20. The value itself is not checked, and a negative
// one can leave the store below zero until the next call.
void UIManager::AddCoin(int value) {
    SaveTotalCoin(GetTotalCoin());
    Preferences::AddInt(kBalanceKey, value);
}

void UIManager::Bind(Binder& binder) {
    Singleton::Bind(binder);
    binder.Required("jigsawPrefab", jigsawPrefab);
    binder.Required("spinWheelPrefab", spinWheelPrefab);
    binder.Required("pgBoardPrefab", pgBoardPrefab);
    binder.Required("seasonPassPrefab", seasonPassPrefab);
    binder.Required("bonusLevelPrefab", bonusLevelPrefab);

    binder.Link("LevelText", LevelText);
    binder.Link("PointText", PointText);
    binder.Link("totalText", totalText);
    binder.OptionalLink("CashCount", CashCount);
    binder.Link("txtKeyCount", txtKeyCount);
    binder.Link("keyFlyToPos", keyFlyToPos);
    binder.Link("ProgressBar", ProgressBar);
    binder.Link("EventText", EventText);
    binder.Link("LevelUI", LevelUI);
    binder.Link("imgSpecialLevel", imgSpecialLevel);
    binder.Link("TapFast", TapFast);
    binder.Link("fillbarTimer", fillbarTimer);
    binder.Link("Timer", Timer);
    binder.Link("txtEndJumpStatus", txtEndJumpStatus);

    binder.Link("settings", settings);
    binder.Link("miniGamePanel", miniGamePanel);
    binder.Link("miniGameButtons", miniGameButtons);
    binder.Link("unlockPopUpHolder", unlockPopUpHolder);
    binder.Link("btnMarket", btnMarket);
    binder.Link("btnEvent", btnEvent);
    binder.Link("btnItemCollection", btnItemCollection);
    binder.Link("btnPgBoard", btnPgBoard);
    binder.Link("btnSpinWheel", btnSpinWheel);
    binder.Link("btnJigsaw", btnJigsaw);
    binder.Link("btnSeasonPass", btnSeasonPass);

    binder.Link("_endSceneUI", _endSceneUI);
    binder.Link("NextButton", NextButton);
    binder.Link("RewardAdBtn", RewardAdBtn);
    binder.Link("levelEndOffer", levelEndOffer);
    binder.Link("retryButton", retryButton);
    binder.Link("chaseRetryButton", chaseRetryButton);
    binder.Link("chaseNextButton", chaseNextButton);
    binder.Link("NormalCoin", NormalCoin);
    // The label may be absent, which CountUp at the level end allows for by skipping empty labels.
    binder.OptionalLink("Multiplied", Multiplied);
    binder.Link("EventMultiplied", EventMultiplied);
    BindTournament(binder);
}

void UIManager::OnEnable() {
    UpdateTotalScore();
    ShowLevelReward(false);
}

void UIManager::OnFirstFrame() {
    // The two numbers part once the last level has been played: the index then goes back to an
    // early level, while the shown number goes on rising.
    currentLevel = LevelProgress::Index();
    currentLevelText = LevelProgress::ShownIndex();
    // Levels are counted from zero, so a shown index of 4 reads as level 5.
    LevelText->SetText(currentLevelText + 1);
    BindButtons();
    BindTournamentButtons();
    // The event keeps the label current from here on, and the direct call below fills it for the
    // first time.
    PGBoard::OnUpdateKey.Subscribe(this, &UIManager::UpdateKeyCount);
    UpdateKeyCount();
    imgSpecialLevel->Hide();
    OpenRewardPanelsAtStart();
}

void UIManager::BindButtons() {
    btnMarket->onClick.Subscribe(this, &UIManager::LoadMarket);
    btnPgBoard->onClick.Subscribe(this, &UIManager::OpenPgBoard);
    btnItemCollection->onClick.Subscribe(this, [] { Scenes::Load("ItemCollection"); });
    retryButton->onClick.Subscribe(this, &UIManager::Reload);
    chaseRetryButton->onClick.Subscribe(this, &UIManager::Reload);
    chaseNextButton->onClick.Subscribe(this, &UIManager::NextBtnInterstitial);
    BindRewardButtons();
}

void UIManager::UpdateTotalScore() {
    TotalScore = GetTotalCoin();
    totalText->SetText(TotalScore);
}

void UIManager::UpdateTotalCoin() {
    SaveTotalCoin(100000);
    UpdateTotalScore();
}

// Adds to what the race has earned so far: 5 points and then 3 give a reward of 8 and a doubled
// one of 16. CurrentScoreUpdater later replaces this sum with the finish's result instead of
// adding to it.
void UIManager::IncreasePoints(int count) {
    currentLevel = LevelProgress::Index();
    currentLevelText = LevelProgress::ShownIndex();
    RewardValue += count;
    RewardMultiplyValue = 2 * RewardValue;
    PointText->SetText(RewardValue);
    NormalCoin->SetText(RewardValue);
}

// The two labels are switched against each other, so exactly one of them is active after the call.
void UIManager::ShowLevelReward(bool show) {
    PointText->Self().SetActive(show);
    totalText->Self().SetActive(!show);
}

void UIManager::HideHubButtons() {
    for (const auto& button :
         {btnMarket, btnEvent, btnItemCollection, btnPgBoard, btnSpinWheel, btnJigsaw, btnSeasonPass}) {
        button->Self().Hide();
    }
    for (const auto& part : {miniGamePanel, miniGameButtons, settings}) part->Hide();
}

void UIManager::LoadPanelBonusLevel(std::function<void(bool)> callback) {
    Spawn(bonusLevelPrefab, &Self()).Require<Jandor::BonusLevel::PanelBonusLevel>().Init(std::move(callback));
}

void UIManager::LoadBonusLevel() {
    ProgressBar->Hide();
    imgSpecialLevel->Show();
}

// The icon shrinks or grows by the ratio of the widths, so that it fits the counter on arrival: a
// target 50 wide and an icon 100 wide give a scale of 0.5. The key is added when the flight ends,
// which keeps the count from changing before the icon gets there.
void UIManager::UpdateKeyCollection() {
    Object& icon = PgBoardLoader::Instance().GetKeyIcon(Self());
    Tweens::Scale(icon, keyFlyToPos->Require<Rect>().Size().x / icon.Require<Rect>().Size().x, 1);
    Tweens::Move(icon, keyFlyToPos->Position(), 1).OnComplete(this, [] { PGBoard::addUnlockedKeysAmount(1); });
}

void UIManager::UpdateKeyCount() {
    txtKeyCount->SetText(PGBoard::getUnlockedKeysAmount());
}

void UIManager::OpenPgBoard() {
    SoundManager::Play(&SoundManager::pgBoardSFX);
    Spawn(pgBoardPrefab, &Self());
}

// Logs the analytics event on each opening, but sends the milestone only if neither the
// preferences nor the user stats know of it. The local flag is tested first, so after it is set
// the stats are no longer asked.
void UIManager::LoadMarket() {
    constexpr const char* kOpenedKey = "MarketOpen";
    constexpr const char* kMilestone = "market_open";

    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("MarketOpen");
    auto& stats = Vorlan::UserStats::GetInstance();
    if (Preferences::GetInt(kOpenedKey) == 0 && !stats.IsKeyPresent(kMilestone)) {
        stats.SendMilestoneOnce(kMilestone);
        Preferences::SetInt(kOpenedKey, 1);
    }
    Scenes::Load("Market");
}
