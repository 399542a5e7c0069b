#pragma once

#include "engine/ui/ui.h"
#include "hub/reward/reward_meter.h"

/// What every won level ends with: a reward, a meter that multiplies it for an advert, a way on without, and coins that
/// fly to the counter. A subclass says what the two buttons do.
class RewardMeterPanel : public Component {
public:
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
    Ref<Text> txtReward, txtReward2X, txtTotalResource;
    Ref<Object> resFlyToRT, resIconRT;
    int _reward = 0;
};
