#pragma once

#include "ads/iads.h"
#include "telemetry/networking.h"
#include "telemetry/on_demand.h"

namespace Vorlan {

/// The interstitial between levels, and the banner.
class MobileAdsManager : public OnDemand<MobileAdsManager, Duplicate::DestroysItsObject> {
public:
    /// Counts the interstitials shown, from `Constants::IntAdCountStart`.
    static constexpr const char* IntAdCounterKey = Networking::kIntAdCounterKey;

    /// Starts loading, once the advert network is ready.
    void Init();

    /// Answers false inside the call when adverts are off or none is ready, and otherwise when the advert closes. The
    /// callback may be empty. A later request replaces one that is still waiting.
    void ShowInterstitial(AdCallback callback, const std::string& placement);
    /// The same, but nothing is shown before the level that the remote configuration names.
    void ShowControlledInterstitial(int currentLevel, const std::string& placement, AdCallback callback);

    /// Whether the player has switched off interstitials and the banner.
    static bool IsAdBlocked();

    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();

private:
    static bool IsInterstitialAdAvialable();
    /// Whether the system is new enough for interstitials.
    static bool OSVersionPassed();
    static void UpdateIntAdShowCounter();
    void LoadInterstitialAd();
    void InterstitialAdLoaded(bool ok);
    void InterstitialAdClosed(bool result);

    AdCallback onInterstitialAdClosed;
};

}  // namespace Vorlan
