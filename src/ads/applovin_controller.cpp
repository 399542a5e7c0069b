#include "ads/applovin_controller.h"

#include "platform/mediation.h"
#include "platform/settings.h"

namespace Vorlan {

namespace Mediation = Platform::Mediation;
using enum Mediation::AdKind;

void ApplovinController::Init(AdCallback initCallback) {
    Mediation::initialized.Unsubscribe(this);
    Mediation::initialized.Subscribe(this, [this, initCallback = std::move(initCallback)] {
        Mediation::initialized.Unsubscribe(this);
        InitRewardedAd();
        InitInterstitialAd();
        InitBannerAd();
        Answer(initCallback, true);
    });
    Mediation::Initialize(Platform::Settings().keys.mediationSdkKey);
}

void ApplovinController::Forward(Event<>& notice, const AdCallback& callback, bool result) {
    notice.Subscribe(this, [&callback, result] { Answer(callback, result); });
}

void ApplovinController::InitRewardedAd() {
    Mediation::AdEvents& events = Mediation::Events(Rewarded);
    Forward(events.loaded, onRWAdLoadCallback, true);
    Forward(events.loadFailed, onRWAdLoadCallback, false);
    Forward(events.displayFailed, onRWCloseCallback, false);
    events.rewardReceived.Subscribe(this, [this] { rewardPending = true; });
    events.hidden.Subscribe(this, [this] { Answer(onRWCloseCallback, std::exchange(rewardPending, false)); });
}

void ApplovinController::LoadRewardedAd(const std::string& adUnitId, AdCallback adLoadCallback) {
    rewardedAdUnitId = adUnitId;
    onRWAdLoadCallback = std::move(adLoadCallback);
    Mediation::Load(Rewarded, adUnitId);
}

bool ApplovinController::IsRewardedAdAvailable() const {
    return Mediation::IsReady(Rewarded, rewardedAdUnitId);
}

void ApplovinController::ShowRewardedAd(AdCallback closeCallback) {
    onRWCloseCallback = std::move(closeCallback);
    if (IsRewardedAdAvailable()) Mediation::Show(Rewarded, rewardedAdUnitId);
}

void ApplovinController::InitInterstitialAd() {
    Mediation::AdEvents& events = Mediation::Events(Interstitial);
    Forward(events.loaded, onINTAdLoadCallback, true);
    Forward(events.loadFailed, onINTAdLoadCallback, false);
    Forward(events.displayFailed, onINTCloseCallback, false);
    Forward(events.hidden, onINTCloseCallback, true);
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
    isBannerInitialised = true;
    Mediation::CreateBanner(adUnit);
}

void ApplovinController::ShowBanner() {
    if (isBannerInitialised) Mediation::SetBannerShown(bannerAdUnitId, true);
}

void ApplovinController::HideBanner() {
    if (isBannerInitialised) Mediation::SetBannerShown(bannerAdUnitId, false);
}

Routine ApplovinController::RunPostUpdate(std::function<void()> action) {
    co_await NextFrame();
    action();
}

Routine ApplovinController::RunPostUpdate(AdCallback action, bool value) {
    return RunPostUpdate(std::bind_front(std::move(action), value));
}

}  // namespace Vorlan
