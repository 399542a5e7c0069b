/*
 * Shows a reward, its multiplied value and the coin balance, and hands clicks on the two buttons
 * to the subclass. The multiplied text follows the needle each frame, while the balance text
 * changes only when UpdateResBar is called. FlyCoins is just the animation: it adds nothing to the
 * balance.
 */
#include "hub/reward/reward_meter_panel.h"

#include "hub/reward/pulse.h"
#include "hub/reward/resource_claim_animation.h"
#include "hub/ui_manager.h"

void RewardMeterPanel::Bind(Binder& settings) {
    settings.Link("meter", meter);
    settings.Link("nextButton", nextButton);
    settings.Link(names.advert, watchAdButton);
    settings.Link(names.reward, txtReward);
    settings.Link(names.multiplied, txtReward2X);
    settings.Link(names.balance, txtTotalResource);
    settings.Link("resFlyToRT", resFlyToRT);
    settings.Link("resIconRT", resIconRT);
}

void RewardMeterPanel::OnFirstFrame() {
    watchAdButton->onClick.Subscribe(this, &RewardMeterPanel::WatchAdCallBack);
    nextButton->onClick.Subscribe(this, &RewardMeterPanel::NextCallBack);
    Pulse(watchAdButton->Self(), 1.35f, 0.8f);
    UpdateResBar();
}

void RewardMeterPanel::OnFrame() {
    txtReward2X->SetText(_reward * GetCurrentMultiplier());
}

void RewardMeterPanel::UpdateResBar() {
    txtTotalResource->SetText(UIManager::GetTotalCoin());
}

void RewardMeterPanel::SetReward(int reward) {
    // Far beyond any level's pay, and still safe to multiply.
    constexpr int kLargestReward = 100'000'000;
    // A negative reward becomes 0. At the cap, multipliers up to 21 still fit in an int:
    // 2,100,000,000 against a limit of 2,147,483,647.
    _reward = std::clamp(reward, 0, kLargestReward);
    txtReward->SetText(_reward);
}

void RewardMeterPanel::LockButtons() {
    watchAdButton->interactable = nextButton->interactable = false;
}

void RewardMeterPanel::FlyCoins(int count, std::function<void()> done) {
    // The tournament pays through this panel without showing it.
    Object& canvas = Self().IsActive() ? Self() : Spawn("reward/fly_layer");
    // No canvas type is passed, so the icons keep whatever size an earlier caller set.
    Kestrune_Features::ResourceClaimAnimation::SharedManager().PlayResourceClaimAnimation(
        count, *resFlyToRT, *resIconRT, canvas, Guard(this, std::move(done)));
}
