#pragma once

#include "ads/iads.h"
#include "frame/singletons.h"

namespace Vorlan {

/// The live adapter, over the mediation service. It keeps one unit and one pair of callbacks for each kind of advert:
/// the last request's, which every later notice of that kind answers.
class ApplovinController : public Tools::Helpers::Singleton<ApplovinController>, public IAds {
public:
    void Init(AdCallback initCallback) override;

    void InitRewardedAd() override;
    void LoadRewardedAd(const std::string& adUnitId, AdCallback adLoadCallback) override;
    bool IsRewardedAdAvailable() const override;
    void ShowRewardedAd(AdCallback closeCallback) override;

    void InitInterstitialAd() override;
    void LoadInterstitialAd(const std::string& adUnitId, AdCallback adLoadCallback) override;
    bool IsInterstitialAdAvailable() const override;
    void ShowIterstitialAd(AdCallback closeCallback) override;

    /// The banner needs nothing when the service starts: it is made by `LoadBanner`.
    static void InitBannerAd() {}
    void LoadBanner(const std::string& adUnit) override;
    void ShowBanner() override;
    void HideBanner() override;

    /// Runs the action a frame later.
    static Routine RunPostUpdate(std::function<void()> action);
    static Routine RunPostUpdate(AdCallback action, bool value);

private:
    // What the service tells of rewarded adverts. The stored callbacks stay, and answer every later notice too.
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    static void OnRewardedAdDisplayedEvent() {}
    static void OnRewardedAdClickedEvent() {}
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdDismissedEvent();
    // And of interstitials.
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent();
    void InterstitialFailedToDisplayEvent();
    void OnInterstitialDismissedEvent();

    AdCallback onRWAdLoadCallback;
    AdCallback onRWCloseCallback;
    std::string rewardedAdUnitId;
    bool rewardPending = false;  ///< The advert on screen has earned its reward.

    AdCallback onINTAdLoadCallback;
    AdCallback onINTCloseCallback;
    std::string interstitialAdUnitId;

    bool isBannerInitialised = false;
    std::string bannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";
};

}  // namespace Vorlan
