#pragma once

#include "hub/reward/reward_meter_panel.h"

/// The race's level-complete panel. The paying and the way on are `UIManager`'s.
class EndSceneUI : public RewardMeterPanel {
public:
    void FlyResource(std::function<void()> afterGiveReward);

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void WatchAdCallBack() override;
    void NextCallBack() override;
};

/// The panel's other dial, which the remote configuration puts in the place of the first. Its needle never stops.
class SpinMeterLevelComplete : public Component {
public:
    /// Swings the needle for ever.
    void MeterMovement();
    int GetCurrentMultiplier() { return meter->GetCurrentMultiplier(); }
    void WatchAdCallBack();

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Object> rewardSystem2X;
    Ref<RewardMeter> meter;
    Ref<Button> btnWatchAd, btnNext;
    Ref<Text> txtRewardValue;
};
