/*
 * Runs the advert's screen: it holds game time while shown, counts down on unscaled time for a
 * rewarded advert and reports taps, reward and close through events. OnCreate reads `kind`, so the
 * creator has to set it before that. Closing before the countdown ends raises `closed` without
 * `rewardEarned`.
 */
#include "platform/desktop/test_advert.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/time.h"

using namespace Engine;

namespace Platform {

void TestAdvert::Bind(Binder& settings) {
    settings.Link("adClose", adClose);
    settings.Link("adPicture", adPicture);
    settings.Link("adCollect", adCollect);
    settings.Link("adContinue", adContinue);
    settings.Link("adCountdown", adCountdown);
    settings.Link("adProgress", adProgress);
    settings.Link("adSecondsLeft", adSecondsLeft);
}

void TestAdvert::OnCreate() {
    Self().KeepAcrossScenes();
    Time::SetHeld(true);
    for (const auto& button : {adClose, adCollect, adContinue}) button->onClick.Subscribe(this, &TestAdvert::Close);
    adPicture->onClick.Subscribe(this, [this] { tapped.Raise(); });
    adCountdown->SetActive(kind == Mediation::AdKind::Rewarded);
    adContinue->Self().SetActive(kind == Mediation::AdKind::Interstitial);
    ShowCountdown();
}

void TestAdvert::OnFrame() {
    // The countdown is hidden for an interstitial and once the reward is earned, so the reward is
    // raised once at most.
    if (!adCountdown->IsActive()) return;
    secondsShown += Time::UnscaledDelta();
    ShowCountdown();
    // Half a frame early, so that a wait of exactly the full time is always enough.
    if (secondsShown + Time::UnscaledDelta() / 2 < kSecondsToReward) return;
    adCountdown->Hide();
    adCollect->Self().Show();
    PlaySound("sounds/ui/sparkle");
    rewardEarned.Raise();
}

void TestAdvert::ShowCountdown() const {
    adProgress->fillAmount = secondsShown / kSecondsToReward;
    // Rounded up, so 0.4 seconds in, the 2.6 that are left read as 3.
    adSecondsLeft->SetText(fmt::format("Reward in {}", std::ceil(kSecondsToReward - secondsShown)));
}

void TestAdvert::Close() {
    Self().Hide();
    Self().Destroy();
    // Released before `closed` is raised, so that its listeners no longer meet the advert's hold.
    Time::SetHeld(false);
    closed.Raise();
}

}  // namespace Platform
