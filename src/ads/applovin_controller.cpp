/*
 * Turns the mediation service's events into answers to the callbacks of the advert interface. Init
 * waits for the service to start, then subscribes the handlers and answers its caller. After that
 * a load or show call stores its callback, and a later event of the same kind of advert answers
 * it. Loading also sets the unit that readiness checks and shows use, so it has to come first.
 */
#include "ads/applovin_controller.h"

#include "ads/ad_placement.h"
#include "platform/mediation.h"

namespace Vorlan {

namespace Mediation = Platform::Mediation;
using enum Mediation::AdKind;

void ApplovinController::Init(AdCallback initCallback) {
    // A second Init before the service is ready replaces the first subscription, so only the newer
    // callback is answered.
    Mediation::initialized.Unsubscribe(this);
    Mediation::initialized.Subscribe(this, [this, initCallback = std::move(initCallback)] {
        // Without this, a repeated event would subscribe all the handlers again.
        Mediation::initialized.Unsubscribe(this);
        InitRewardedAd();
        InitInterstitialAd();
        InitBannerAd();
        // Answered last, so that a load started from the callback finds the handlers in place.
        Answer(initCallback, true);
    });
    // Called after subscribing, so that the event is heard even if it comes within this call.
    Mediation::Initialize(AdPlacement::applovin_app_key());
}

void ApplovinController::InitRewardedAd() {
    Mediation::AdEvents& events = Mediation::Events(Rewarded);
    events.loaded.Subscribe(this, &ApplovinController::OnRewardedAdLoadedEvent);
    events.loadFailed.Subscribe(this, &ApplovinController::OnRewardedAdFailedEvent);
    events.displayFailed.Subscribe(this, &ApplovinController::OnRewardedAdFailedToDisplayEvent);
    events.displayed.Subscribe(this, &ApplovinController::OnRewardedAdDisplayedEvent);
    events.clicked.Subscribe(this, &ApplovinController::OnRewardedAdClickedEvent);
    events.hidden.Subscribe(this, &ApplovinController::OnRewardedAdDismissedEvent);
    events.rewardReceived.Subscribe(this, &ApplovinController::OnRewardedAdReceivedRewardEvent);
}

void ApplovinController::OnRewardedAdLoadedEvent() {
    Answer(onRWAdLoadCallback, true);
}

void ApplovinController::OnRewardedAdFailedEvent() {
    Answer(onRWAdLoadCallback, false);
}

void ApplovinController::OnRewardedAdFailedToDisplayEvent() {
    Answer(onRWCloseCallback, false);
}

// Only notes the reward; the caller hears of it when the advert is hidden.
void ApplovinController::OnRewardedAdReceivedRewardEvent() {
    rewardPending = true;
}

void ApplovinController::OnRewardedAdDismissedEvent() {
    // Reads and resets the flag in one step, so a reward counts for one advert: closing the next
    // without a reward answers false.
    Answer(onRWCloseCallback, std::exchange(rewardPending, false));
}

void ApplovinController::LoadRewardedAd(const std::string& adUnitId, AdCallback adLoadCallback) {
    rewardedAdUnitId = adUnitId;
    // Stored before the load starts, so that an event raised within it answers this request and
    // not the previous one.
    onRWAdLoadCallback = std::move(adLoadCallback);
    Mediation::Load(Rewarded, adUnitId);
}

bool ApplovinController::IsRewardedAdAvailable() const {
    return Mediation::IsReady(Rewarded, rewardedAdUnitId);
}

// The answer comes from a later hidden or display-failure event, so check IsRewardedAdAvailable
// first.
void ApplovinController::ShowRewardedAd(AdCallback closeCallback) {
    onRWCloseCallback = std::move(closeCallback);
    if (IsRewardedAdAvailable()) Mediation::Show(Rewarded, rewardedAdUnitId);
}

void ApplovinController::InitInterstitialAd() {
    Mediation::AdEvents& events = Mediation::Events(Interstitial);
    events.loaded.Subscribe(this, &ApplovinController::OnInterstitialLoadedEvent);
    events.loadFailed.Subscribe(this, &ApplovinController::OnInterstitialFailedEvent);
    events.displayFailed.Subscribe(this, &ApplovinController::InterstitialFailedToDisplayEvent);
    events.hidden.Subscribe(this, &ApplovinController::OnInterstitialDismissedEvent);
}

void ApplovinController::OnInterstitialLoadedEvent() {
    Answer(onINTAdLoadCallback, true);
}

void ApplovinController::OnInterstitialFailedEvent() {
    Answer(onINTAdLoadCallback, false);
}

void ApplovinController::InterstitialFailedToDisplayEvent() {
    Answer(onINTCloseCallback, false);
}

// An interstitial has no reward to track, so closing it counts as success.
void ApplovinController::OnInterstitialDismissedEvent() {
    Answer(onINTCloseCallback, true);
}

void ApplovinController::LoadInterstitialAd(const std::string& adUnitId, AdCallback adLoadCallback) {
    interstitialAdUnitId = adUnitId;
    onINTAdLoadCallback = std::move(adLoadCallback);
    Mediation::Load(Interstitial, adUnitId);
}

bool ApplovinController::IsInterstitialAdAvailable() const {
    return Mediation::IsReady(Interstitial, interstitialAdUnitId);
}

void ApplovinController::ShowIterstitialAd(AdCallback closeCallback) {
    onINTCloseCallback = std::move(closeCallback);
    if (IsInterstitialAdAvailable()) Mediation::Show(Interstitial, interstitialAdUnitId);
}

void ApplovinController::LoadBanner(const std::string& adUnit) {
    bannerAdUnitId = adUnit;
    // Until this is set, ShowBanner and HideBanner do nothing, so no call names a banner that was
    // not created.
    isBannerInitialised = true;
    Mediation::CreateBanner(adUnit);
}

void ApplovinController::ShowBanner() {
    if (isBannerInitialised) Mediation::SetBannerShown(bannerAdUnitId, true);
}

void ApplovinController::HideBanner() {
    if (isBannerInitialised) Mediation::SetBannerShown(bannerAdUnitId, false);
}

// The action is taken by value because the coroutine outlives the call; a reference could dangle
// by the next frame.
Routine ApplovinController::RunPostUpdate(std::function<void()> action) {
    co_await NextFrame();
    action();
}

// Not a coroutine itself: it binds the value and hands the result to the overload above.
Routine ApplovinController::RunPostUpdate(AdCallback action, bool value) {
    return RunPostUpdate(std::bind_front(std::move(action), value));
}

}  // namespace Vorlan
