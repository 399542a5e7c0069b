#pragma once

#include "engine/ui/ui.h"
#include "frame/singletons.h"

class EndSceneUI;

/// The race scene's interface: the display during a race, the buttons to the reward systems, and the level end, which
/// pays the reward and leads on. It also keeps the one coin balance of the whole game.
class UIManager : public Singleton::Singleton<UIManager> {
public:
    // The coin balance, for any scene.
    static int GetTotalCoin();
    static void SaveTotalCoin(int amount);
    static void AddCoin(int value);
    /// Adds the level's reward.
    void SetTotalScore() const { AddCoin(RewardValue); }
    /// Shows the balance as it is stored.
    void UpdateTotalScore();
    /// Sets the balance to a fortune, for trying the market out.
    void UpdateTotalCoin();

    // For the race.
    void IncreasePoints(int count);
    /// The counter shows the level's reward during a race, and the balance otherwise.
    void ShowLevelReward(bool show);
    void HideHubButtons();
    void LoadPanelBonusLevel(std::function<void(bool)> callback);
    void LoadBonusLevel();
    /// Flies a key to its counter, and then adds it.
    void UpdateKeyCollection();

    // The level end. Of `MultiplyCoins` and `NextBtnInterstitial`, only the first call in a level counts.
    /// Takes the finish's result as the level's reward, and counts it up.
    void CurrentScoreUpdater();
    /// Offers the reward times `multiplier` for an advert. Without the advert the single reward is paid.
    void MultiplyCoins(int multiplier);
    void NextBtnInterstitial();
    bool IsRewardTaken() const { return rewardTaken; }
    /// Plays the level again.
    void Reload();

    // The tournament: races against a bot on random levels, which leave the player's own level where it is.
    static constexpr const char* kRankKey = "Rank";
    void EventBtn_Callback();
    void EventStartNow();
    void HomeBtn_Callback();
    /// Takes the prize, which ends the tournament.
    void ClaimIt();
    static void EndTournament();

    // The hub's buttons.
    void LoadMarket();
    void OpenPgBoard();
    void OpenSpinWheel();
    void OpenJigsaw();
    void OpenSeasonPass();
    /// The jigsaw opens by itself once a process, from the second start of the game on.
    static inline bool shouldPopUpJigsaw = true;
    static void LoadScene(int index) { Scenes::Load(index); }

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnFirstFrame() override;

    int currentLevel = 0;
    int currentLevelText = 0;
    int RewardValue = 0;
    int RewardMultiplyValue = 0;  ///< Always twice `RewardValue`.
    int multiplyValue = 2;
    int TotalScore = 0;        ///< The balance as last shown.
    float timerInitvalue = 0;  ///< The finish's tap meter, from 0 to about 1.

    Ref<Text> LevelText, PointText, totalText, CashCount, txtKeyCount, txtEndJumpStatus;
    Ref<Object> ProgressBar, EventText, LevelUI, imgSpecialLevel, miniGamePanel, unlockPopUpHolder;
    Ref<Object> TapFast, fillbarTimer;
    Ref<Image> Timer;
    Ref<Button> btnMarket, btnEvent, btnItemCollection, btnPgBoard, btnSpinWheel, btnJigsaw, btnSeasonPass;
    Ref<Object> miniGameButtons;

private:
    void BindButtons();
    void UpdateKeyCount();
    void CheckJigsawButton();
    void BindRewardButtons();
    void OpenRewardPanelsAtStart();

    void OnRewardedAdClosed(bool rewarded);
    Routine PayMultiplied();
    /// Pays, and outside the tournament moves the stored level on. Both are saved together.
    void PayAndAdvance(int coins);
    void NextCallBack();
    void AfterGiveReward();

    void BindTournament(Binder& binder);
    void BindTournamentButtons();
    void LoadSceneOnIntAdClosed(bool shown);
    /// Leaving the tournament after a race must not cost that race's coins.
    void PayIfUntaken();

    bool rewardTaken = false;
    int rewardValueTween = 0;
    int rewardMultiplyValueTween = 0;

    Ref<EndSceneUI> _endSceneUI;
    Ref<Object> settings, levelEndOffer, keyFlyToPos, NextButton, RewardAdBtn;
    Ref<Button> retryButton, chaseRetryButton, chaseNextButton;
    Ref<Button> EventStartAd, EventNextAd, EventRewardAdBtn, NextInitButton, btnEventClose, btnPrize, ClaimRewardEvent;
    Ref<Object> EventRewardPanel;
    Ref<Text> NormalCoin, Multiplied, EventMultiplied;
    // The panels that the hub creates over itself on demand.
    std::string jigsawPrefab, spinWheelPrefab, pgBoardPrefab, seasonPassPrefab, bonusLevelPrefab;
};
