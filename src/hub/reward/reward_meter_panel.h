#pragma once

#include <string_view>

#include "engine/ui/ui.h"
#include "hub/reward/reward_meter.h"

/// The names of a panel's own parts, which its settings carry. The race and the car games call them as the defaults
/// say; the games whose panel has a home button call them as `kHomePanelNames` says.
struct RewardMeterNames {
    std::string_view advert = "watchAdButton";
    std::string_view reward = "txtReward";
    std::string_view multiplied = "txtReward2X";
    std::string_view balance = "txtTotalResource";
};

inline constexpr RewardMeterNames kHomePanelNames{"collectButton", "rewardText", "reward2X_Text", "resCountText"};

/// What every won level ends with: a reward, a meter that multiplies it for an advert, a way on without, and coins that
/// fly to the counter. A subclass says what the two buttons do, and what its parts are called.
class RewardMeterPanel : public Component {
public:
    explicit RewardMeterPanel(RewardMeterNames names = {}) : names(names) {}

    int GetCurrentMultiplier() const { return meter->GetCurrentMultiplier(); }
    /// Shows the coin balance as it is stored.
    void UpdateResBar();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    virtual void WatchAdCallBack() = 0;
    virtual void NextCallBack() = 0;

    int Reward() const { return _reward; }
    void SetReward(int reward);
    void LockButtons();
    /// Flies the coins to the counter, then calls `done`.
    void FlyCoins(int count, std::function<void()> done);

    Ref<RewardMeter> meter;
    Ref<Button> watchAdButton, nextButton;

private:
    RewardMeterNames names;
    Ref<Text> txtReward, txtReward2X, txtTotalResource;
    Ref<Object> resFlyToRT, resIconRT;
    int _reward = 0;
};
