#pragma once

#include "ads/cross_promo/ads_library.h"
#include "ads/cross_promo/promo_view.h"
#include "ads/iads.h"
#include "frame/singletons.h"

namespace Vorlan {

class AdViewMini : public PromoView {
public:
    /// Answers the loader's caller and stops the video. The panel stays on screen with its last frame.
    void TryCloseAd() const;
    static void SetComponentsOFF();

    void Bind(Binder& settings) override;
    void OnCreate() override;

    std::string adType;

private:
    Ref<Button> closeButton;
};

/// A small panel that shows itself soon after it is made ("Ads/mini_panel") and loops the video of one of our games.
/// It logs no events and sends no reports.
class AdsLoaderMini : public Tools::Helpers::Singleton<AdsLoaderMini> {
public:
    /// Shows the panel as soon as its video is ready. `CompleteMethod`, which may be empty, hears of its close.
    void ShowAd(AdCallback CompleteMethod);
    void RewardedCrossPromoComplete(bool result) { AnswerOnce(RewardedAdCompleteCallback, result); }
    static void OnClickStoreURL(const std::string& url);
    void MakeActive(bool isShowed) const { selectedAdView->Self().SetActive(isShowed); }
    void StopVideo() const { videoPlayerAd->Stop(); }
    void RemoveSmallAdPanel() const;

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void SelectAd() const;
    Routine PlayWhenPrepared();

    Ref<AdViewMini> selectedAdView;
    Ref<VideoPlayer> videoPlayerAd;
    AdCallback RewardedAdCompleteCallback;
};

}  // namespace Vorlan
