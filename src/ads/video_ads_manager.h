#pragma once

#include "ads/ad_placement.h"
#include "ads/iads.h"
#include "frame/singletons.h"
#include "telemetry/networking.h"

namespace Vorlan {

/// The waterfall: keeps one advert loaded for the rewarded slot by walking the remote list of placement keys, onward
/// on a failure and back towards the better-paid entries on a success.
class VideoAdsManager : public Tools::Helpers::Singleton<VideoAdsManager> {
public:
    /// The two kinds by name.
    static constexpr const char* AD_NAME_RW = "Rewarded";
    static constexpr const char* AD_NAME_INT = "Interstitial";
    /// Count the closes of the rewarded slot, and of the rewarded adverts in it.
    static constexpr const char* AdCounterKey = Networking::kAdCounterKey;
    static constexpr const char* RWAdsImpressionKey = "videoAdsImpression";

    /// Starts the mediation service, and when that is ready the waterfall, the interstitial and the banner.
    void Init();

    // What each network answers when it has started. Only the live one's being ready starts anything, whatever it says.
    void AdmobInitialized(bool /*ok*/) { AdProviderInitialized(AdProvider::Admob); }
    void FANInitialized(bool /*ok*/) { AdProviderInitialized(AdProvider::FAN); }
    void IrnSrcInitialized(bool /*ok*/) { AdProviderInitialized(AdProvider::IrnSrc); }
    void ApplovinInitialized(bool /*ok*/) { AdProviderInitialized(AdProvider::Applovin); }
    void OrvaneAdsInitialized(bool /*ok*/) { AdProviderInitialized(AdProvider::Orvane); }
    void AdProviderInitialized(AdProvider provider);

    bool IsVideoAdsAvailable() const;
    /// Answers on close whether to grant the reward. Does nothing, and never answers, when no advert is available.
    void ShowVideoAds(AdCallback callback);

    VideoAdsType RunningAdType() const { return runningAdType; }
    int AdSearchIndex() const { return adSearchIndex; }

private:
    void OnAwake() override { Self().KeepAcrossScenes(); }

    bool IsPastTheEnd();
    /// Names the network and kind of the entry at the current place, or AdMob's rewarded kind past the end.
    void SetRunningAdType();
    /// Empty for a place past the end, and for most keys.
    std::string GetAdsUnitId() const;
    void LoadAds();
    void LoadCurrentEntry();
    void OnRWAdLoadComplete(bool success);
    void OnINTAdLoadComplete(bool success);
    void AdLoadCompleted();
    void AdLoadFailed();
    Routine RestartAdLoad();

    void OnRWAdClose(bool success);
    void OnINTAdClose(bool result);
    void FinishAd(bool granted);
    void UpdateAdShowCounter();

    bool admobInitFlag = false;
    bool fanInitFlag = false;
    bool irnSrcInitFlag = false;
    bool applovinInitFlag = false;
    bool orvaneAdsInitFlag = false;
    bool allAdProviderInitialized = false;  ///< The waterfall has started.

    std::vector<int> order;  ///< The remote list as last read.
    int adSearchIndex = 0;
    VideoAdsType runningAdType = VideoAdsType::VA_None;
    AdPlacement::Route running;  ///< Who serves `runningAdType`, and as what.
    std::string strRunningAdsUnitId;
    Wait restartAdLoadDelay = Seconds(10);  ///< After the list has run out.
    bool walking = false;                   ///< `LoadAds` is on the stack.
    bool loadWanted = false;                ///< It has one more entry to try.
    AdCallback rewardCallback;
};

}  // namespace Vorlan
