#pragma once

#include "ads/ad_placement.h"
#include "ads/iads.h"
#include "frame/singletons.h"

namespace Vorlan {

/// The waterfall: keeps one advert loaded for the rewarded slot by walking the remote list of placement keys, onward
/// on a failure and back towards the better-paid entries on a success.
class VideoAdsManager : public Tools::Helpers::Singleton<VideoAdsManager> {
public:
    /// Starts the mediation service, and when that is ready the waterfall, the interstitial and the banner.
    void Init();
    /// Only the live network's being ready starts anything.
    void AdProviderInitialized(AdProvider provider);

    bool IsVideoAdsAvailable() const;
    /// Answers on close whether to grant the reward. Does nothing, and never answers, when no advert is available.
    void ShowVideoAds(AdCallback callback);

    VideoAdsType RunningAdType() const { return running.type; }
    int AdSearchIndex() const { return adSearchIndex; }

private:
    void OnAwake() override { Self().KeepAcrossScenes(); }

    bool IsPastTheEnd();
    void LoadAds();
    void LoadCurrentEntry();
    void AdLoadCompleted();
    void AdLoadFailed();
    Routine RestartAdLoad();

    void OnRWAdClose(bool success);
    void OnINTAdClose(bool result);
    void FinishAd(bool granted);
    void UpdateAdShowCounter();

    bool allAdProviderInitialized = false;
    std::vector<int> order;  ///< The remote list as last read.
    int adSearchIndex = 0;
    AdPlacement::Route running;
    bool walking = false;     ///< `LoadAds` is on the stack.
    bool loadWanted = false;  ///< It has one more entry to try.
    AdCallback rewardCallback;
};

}  // namespace Vorlan
