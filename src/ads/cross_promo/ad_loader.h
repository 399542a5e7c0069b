#pragma once

#include "ads/cross_promo/ad_view.h"
#include "ads/cross_promo/ads_library.h"
#include "ads/iads.h"
#include "frame/singletons.h"

namespace Vorlan {

/// Keeps one of our own games ready for the full-screen advert, and one for the rectangle. No game flow opens either:
/// a screen that wants them spawns "Ads/cross_promo".
class AdLoader : public Tools::Helpers::Singleton<AdLoader> {
public:
    /// `CompleteMethod`, which may be empty, hears true when the viewer closes the advert, and false at once when no
    /// game is ready.
    void ShowAd(AdCallback CompleteMethod);
    void RewardedCrossPromoComplete(bool result);
    void StopVideo() const;
    void OnClickStoreURL(const std::string& url) const;
    /// Picks and prepares the next full-screen advert after a wait in seconds.
    Routine SelectAd(float waitTime);

    void ShowCrossPromoMiniAd();
    void StopCrossPromoMiniVideo();
    void OnClickStoreURLFromMini(const std::string& url) const;
    Routine SelectCrossPromoMiniAd(float waitTime);

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void PrepareLoadingAd(const AdEntry& entry);
    Routine PlayAdVideo();
    Routine PlayCrossPromoMiniVideo();
    void EndReached() const;
    void OpenStore(const std::string& url, const std::optional<AdEntry>& entry) const;
    void LogStep(const std::string& step) const;

    Ref<AdsLibrary> adsLibrary;
    Ref<AdView> selectedAdView;
    Ref<CPMiniRectView> cpMiniRectView;
    Ref<VideoPlayer> videoPlayerAd;
    Ref<VideoPlayer> videoPlayerEndCard;
    Ref<VideoPlayer> videoPlayerCPMiniRect;

    bool isNetworkAvailable = false;  ///< When the full-screen advert was prepared.
    bool currentlyShowingCrossPromoMiniRect = false;
    AdCallback RewardedAdCompleteCallback;
};

}  // namespace Vorlan
