/*
 * Picks an advert and shows it on two timers: the pick hands the video to the player and fills the
 * view, and the later show waits for the player before it reveals the panel. Taps on the close
 * button come back from the view through the singleton, which answers the caller at most once and
 * stops the video.
 */
#include "ads/cross_promo/ads_loader_mini.h"

#include "ads/cross_promo/ad_view.h"
#include "platform/links.h"

namespace Vorlan {
namespace {

// In seconds.
constexpr float kPickDelay = 0.1f;
// Longer than `kPickDelay`, so that the pick has given the player a video before the show starts
// to poll it.
constexpr float kShowDelay = 0.2f;
constexpr float kPollInterval = 0.05f;

}  // namespace

void AdViewMini::Bind(Binder& settings) {
    BindParts(settings, "videoRawImage", "lblGameName");
    settings.Link("closeButton", closeButton);
}

void AdViewMini::OnCreate() {
    closeButton->onClick.Subscribe(this, &AdViewMini::TryCloseAd);
}

void AdViewMini::TryCloseAd() const {
    // `adType` is empty until `ShowAd` sets it, so an earlier tap does nothing.
    if (adType != kRewardedAdType) return;
    AdsLoaderMini::Instance()->RewardedCrossPromoComplete(true);
    SetComponentsOFF();
}

void AdViewMini::SetComponentsOFF() {
    AdsLoaderMini::Instance()->StopVideo();
}

void AdsLoaderMini::Bind(Binder& settings) {
    settings.Link("portraitContainer", selectedAdView);
    settings.Link("videoPlayerAd", videoPlayerAd);
}

void AdsLoaderMini::OnFirstFrame() {
    After(kPickDelay, [this] { SelectAd(); });
    After(kShowDelay, [this] { ShowAd(RewardedAdCompleteCallback); });  // A caller who came earlier keeps its answer.
}

void AdsLoaderMini::SelectAd() const {
    auto& adsLibrary = Self().Require<AdsLibraryMini>();
    adsLibrary.SelectByWeight();
    if (!adsLibrary.selectedAd) return;
    const AdEntry& entry = *adsLibrary.selectedAd;
    videoPlayerAd->Prepare(entry.Resource(entry.videoname));
    // The store address is built now and bound into the tap, so a later pick cannot change where
    // this one leads.
    selectedAdView->Present(entry.name, std::bind_front(OnClickStoreURL, SetConversionURL(entry.storelink)));
}

void AdsLoaderMini::ShowAd(AdCallback CompleteMethod) {
    RewardedAdCompleteCallback = std::move(CompleteMethod);
    selectedAdView->adType = kRewardedAdType;
    Start(PlayWhenPrepared());
}

Routine AdsLoaderMini::PlayWhenPrepared() {
    while (!videoPlayerAd->IsPrepared()) co_await Seconds(kPollInterval);
    // Only now, so the panel does not appear before its video can play.
    MakeActive(true);
    selectedAdView->Play(*videoPlayerAd);
}

void AdsLoaderMini::OnClickStoreURL(const std::string& url) {
    Platform::Links::Open(url);
}

void AdsLoaderMini::RemoveSmallAdPanel() const {
    StopVideo();
    Self().Destroy();
}

}  // namespace Vorlan
