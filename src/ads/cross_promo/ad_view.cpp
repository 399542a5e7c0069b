/*
 * Runs the full-screen advert for one of our own games. SetComponentsON shows the parts and starts
 * the countdown, which reveals the close button at zero. Pressing it answers the caller through
 * AdLoader, hides the view and starts picking the next advert.
 */
#include "ads/cross_promo/ad_view.h"

#include "ads/cross_promo/ad_loader.h"
#include "ads/cross_promo/promo_reports.h"

namespace Vorlan {

void AdView::Bind(Binder& settings) {
    BindParts(settings, "videoRawImage", "gameName");
    settings.Link("info", info);
    settings.Link("iconImage", iconImage);
    settings.Link("closeButton", closeButton);
    settings.Link("statusPanel", statusPanel);
    settings.Link("timeIndicator", timeIndicator);
    settings.Link("timerText", timerText);
}

void AdView::OnCreate() {
    SetPartsShown(false);
    closeButton->onClick.Subscribe(this, &AdView::TryCloseAd);
}

void AdView::SetIcon(const std::string& name) const {
    // A missing texture clears the icon, so the previous game's does not stay.
    iconImage->sprite = TextureExists(name) ? LoadTexture(name) : nullptr;
}

void AdView::SetPartsShown(bool shown) const {
    for (Object* part : {&*info, &video->Self(), &*statusPanel, &*timeIndicator, &onClickAdButton->Self()})
        part->SetActive(shown);
    // Hidden even when the parts are shown: only the end of the countdown reveals it.
    closeButton->Self().Hide();
}

void AdView::SetComponentsON(const std::string& type, int clipLength, const std::string& gameBundleId) {
    adType = type;
    lifeTime = clipLength;
    bundleId = gameBundleId;
    SetPartsShown(true);
    // An earlier countdown still running would also lower lifeTime, and time would run too fast.
    StopRoutines();
    Start(StartRewardedTimeCount());
    ReportPromoStart(bundleId, "CrossPromo");
}

Routine AdView::StartRewardedTimeCount() {
    while (true) {
        // Written before the test, so ten seconds count from 10 down to 0 with ten waits.
        timerText->SetText(std::to_string(lifeTime) + " s Remaining");
        if (lifeTime <= 0) break;
        co_await Seconds(1);
        --lifeTime;
    }
    closeButton->Self().Show();
    timeIndicator->Hide();
}

Routine AdView::StartNonRewardedTimeCount() {
    constexpr int kSeconds = 5;
    lifeTime = kSeconds;
    co_await StartRewardedTimeCount();
}

void AdView::TryCloseAd() {
    if (adType != kRewardedAdType) return;
    AdLoader::Instance()->RewardedCrossPromoComplete(true);
    SetComponentsOFF();
}

void AdView::SetComponentsOFF() {
    const Ref<AdLoader> loader = AdLoader::Instance();
    loader->StopVideo();
    SetPartsShown(false);
    ClearPreviousCrossPromoData();
    StopRoutines();
    // This view runs the routine, so it must start after StopRoutines, which would otherwise end
    // it.
    Start(loader->SelectAd(0));
    ReportPromo({.adshow_complete = true});
}

}  // namespace Vorlan
