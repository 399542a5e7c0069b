#pragma once

#include "hub/reward/reward_meter_panel.h"

/// The reward-meter panel of a mini-game; its templates are "reward/car_game_panel" and "reward/level_panel". Show it
/// when the level is won. The coins are stored the moment that they are earned and exactly once, and the counter
/// catches up when they have flown.
///
/// Settings:
/// - `RewardList`: the base reward is drawn from it. Override `BaseReward` for any other.
/// - `advertPlacement`; `paysBeforeAdvert`: the multiplied reward is paid whatever the advert answers. Otherwise a
///   refused advert leaves the panel waiting.
/// - `interstitial`: the placement shown on Next, if any; `interstitialAfterFly`; `interstitialInEditor`.
/// - `flyCount` (the reward, if left out), `cashCollectSFX`, `hidesButtons` (rather than greying them).
/// - `homeButton`, if the panel has one: it pays like Next and leaves for the hub, unless `HomeCallBack` is overridden.
class MiniGameRewardPanel : public RewardMeterPanel {
public:
    explicit MiniGameRewardPanel(RewardMeterNames names = {}) : RewardMeterPanel(names) {}

    void Bind(Binder& settings) override;
    void OnEnable() override { SetReward(BaseReward()); }
    /// A subclass that counts or reports the level when the panel opens does so here, and calls this too.
    void OnFirstFrame() override;

protected:
    virtual int BaseReward();
    /// In the frame in which the coins are stored: whatever is stored here is saved together with them.
    virtual void OnPaid() {}
    virtual void HomeCallBack();

private:
    void WatchAdCallBack() override;
    void NextCallBack() override;
    void OnAdvertAnswered(bool granted);
    void Pay(int multiplier);
    void FlyAndLeave();
    void Leave();
    void ShowInterstitial() const;

    std::vector<int> RewardList;
    std::string advertPlacement;
    std::string interstitial;
    bool paysBeforeAdvert = false;
    bool interstitialAfterFly = false;
    bool interstitialInEditor = false;
    bool hidesButtons = false;
    std::optional<int> flyCount;
    std::string cashCollectSFX;
    Ref<Button> homeButton;

    std::optional<int> paid;
    bool declinedAdvert = false;
    bool goesHome = false;
};

/// After a won level: back to the race if that is where the mini-game came from, or else on to its next level.
void ContinueAfterMiniGame();
