/*
 * Picks the games to promote, prepares their videos and drives the two views that show them. The
 * first frame starts two delayed routines, one for the full-screen advert and one for the
 * rectangle. ShowAd starts the countdown and the video; the view's close button comes back through
 * RewardedCrossPromoComplete, and the view then runs SelectAd for the next advert. The picked
 * entries live in AdsLibrary, where clicks and reports read them.
 */
#include "ads/cross_promo/ad_loader.h"

#include "ads/cross_promo/promo_reports.h"
#include "platform/device.h"
#include "platform/links.h"
#include "telemetry/logger.h"

namespace Vorlan {
namespace {

constexpr float kFirstPickDelay = 0.5f;  // Seconds.
constexpr int kSecondsToWatch = 10;
constexpr const char* crossPromoEventString = "gaeCrossPromo";

}  // namespace

void AdLoader::Bind(Binder& settings) {
    settings.Link("adContainerPortrait", selectedAdView);
    settings.Link("adContainerCrossPromoMiniRect", cpMiniRectView);
    settings.Link("videoPlayerAd", videoPlayerAd);
    settings.Link("videoPlayerEndCard", videoPlayerEndCard);
    settings.Link("videoPlayerCPMiniRect", videoPlayerCPMiniRect);
}

void AdLoader::OnFirstFrame() {
    // Set before the routines start, as both use it. ShowAd tests it because it may be called
    // before this frame.
    adsLibrary = Self().Require<AdsLibrary>();
    videoPlayerAd->endReached.Subscribe(this, &AdLoader::EndReached);
    Start(SelectAd(kFirstPickDelay));
    Start(SelectCrossPromoMiniAd(kFirstPickDelay));
}

Routine AdLoader::SelectAd(float waitTime) {
    co_await Seconds(waitTime);
    adsLibrary->SelectByWeight();
    // Without a selection nothing is prepared, and ShowAd answers false.
    if (adsLibrary->selectedAd) PrepareLoadingAd(*adsLibrary->selectedAd);
}

void AdLoader::PrepareLoadingAd(const AdEntry& entry) {
    videoPlayerAd->Prepare(entry.Resource(entry.videoname));
    videoPlayerEndCard->Prepare(entry.Resource(entry.endcardname));
    selectedAdView->SetIcon(entry.Resource(entry.icon_name));
    selectedAdView->Present(entry.name,
                            std::bind_front(&AdLoader::OnClickStoreURL, this, SetConversionURL(entry.storelink)));
    // Sampled once for each prepared advert, so its view, step and store events agree on online or
    // offline. The rectangle's events use the same flag.
    isNetworkAvailable = Platform::Device::IsNetworkReachable();
}

void AdLoader::ShowAd(AdCallback CompleteMethod) {
    RewardedAdCompleteCallback = std::move(CompleteMethod);
    if (!adsLibrary || !adsLibrary->selectedAd) return AnswerOnce(RewardedAdCompleteCallback, false);
    selectedAdView->SetComponentsON(kRewardedAdType, kSecondsToWatch, adsLibrary->selectedAd->bundleId);
    Start(PlayAdVideo());
    Logger::LogEvent("gView_" + adsLibrary->selectedAd->EventId(isNetworkAvailable));
    LogStep("Clicked");
}

Routine AdLoader::PlayAdVideo() {
    co_await NextFrame();
    // The end card stands in for a clip that is not prepared yet.
    selectedAdView->Play(videoPlayerAd->IsPrepared() ? *videoPlayerAd : *videoPlayerEndCard);
}

void AdLoader::EndReached() const {
    selectedAdView->Play(*videoPlayerEndCard);
}

void AdLoader::StopVideo() const {
    videoPlayerAd->Stop();
    videoPlayerEndCard->Stop();
}

void AdLoader::RewardedCrossPromoComplete(bool result) {
    // Emptied before the call, so a second close answers nobody, and a callback that calls ShowAd
    // again keeps the new request.
    const AdCallback callback = std::exchange(RewardedAdCompleteCallback, {});
    if (!callback) return;
    Answer(callback, result);
    LogStep("ShowCompleted");
}

void AdLoader::OnClickStoreURL(const std::string& url) const {
    OpenStore(url, adsLibrary->selectedAd);
}

void AdLoader::OnClickStoreURLFromMini(const std::string& url) const {
    OpenStore(url, adsLibrary->CPMini_SelectedAd);
}

void AdLoader::OpenStore(const std::string& url, const std::optional<AdEntry>& entry) const {
    // A link that fails to open is not reported as a click.
    if (!Platform::Links::Open(url)) return;
    Logger::LogEvent("gURL_" + (entry ? entry->EventId(isNetworkAvailable) : ""));
    LogStep("StoreOpen");
    ReportPromo({.install_clicked = true});
}

// For example, the step "StoreOpen" with a network logs "gaeCrossPromoStoreOpenOnline".
void AdLoader::LogStep(const std::string& step) const {
    Logger::LogEvent(crossPromoEventString + step + (isNetworkAvailable ? "Online" : "Offline"));
}

Routine AdLoader::SelectCrossPromoMiniAd(float waitTime) {
    co_await Seconds(waitTime);
    // Cleared before the check for games, so that an empty catalogue does not leave an old game in
    // the rectangle.
    cpMiniRectView->ClearPreviousCrossPromoData();
    if (adsLibrary->allAdsGP.empty()) co_return;
    // The pick is stored in the library, and `entry` refers to that stored copy.
    const AdEntry& entry = adsLibrary->CPMini_SelectedAd.emplace(Random::Pick(adsLibrary->allAdsGP));
    videoPlayerCPMiniRect->Prepare(entry.Resource(entry.videoname));
    cpMiniRectView->Present(
        entry.name, std::bind_front(&AdLoader::OnClickStoreURLFromMini, this, SetConversionURL(entry.storelink)));
}

void AdLoader::ShowCrossPromoMiniAd() {
    Start(PlayCrossPromoMiniVideo());
}

Routine AdLoader::PlayCrossPromoMiniVideo() {
    co_await NextFrame();
    // The clip is prepared only after a game is picked, so this check also protects the read of
    // CPMini_SelectedAd below. A call while the clip is playing does nothing, so its start is not
    // reported twice.
    if (!videoPlayerCPMiniRect->IsPrepared()) {
        LogInfo("CPMINI_VIDEO AD NOT READY..");
    } else if (!videoPlayerCPMiniRect->IsPlaying()) {
        Networking::getInstance().cross_promo_ad_source = "HomePanel";
        ReportPromoStart(adsLibrary->CPMini_SelectedAd->bundleId, "CrossPromoMini");
        currentlyShowingCrossPromoMiniRect = true;
        cpMiniRectView->SetComponentsON();
        cpMiniRectView->Play(*videoPlayerCPMiniRect);
    }
}

void AdLoader::StopCrossPromoMiniVideo() {
    // Only the first stop after a show goes on; an early or repeated one returns here.
    if (!std::exchange(currentlyShowingCrossPromoMiniRect, false)) return;
    videoPlayerCPMiniRect->Pause();
    // The next show then begins at the start of the clip.
    videoPlayerCPMiniRect->Rewind();
    cpMiniRectView->SetComponentsOFF();
}

}  // namespace Vorlan
