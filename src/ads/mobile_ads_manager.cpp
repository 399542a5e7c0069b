/*
 * Keeps one interstitial loaded and shows it on request, with a banner beside it. The cycle is
 * load, show, close and load again, and a failed load retries after a delay. The caller's callback
 * waits in `onInterstitialAdClosed` from the request until the close. `Init` needs the mediation
 * adapter to be ready, so `VideoAdsManager` calls it once that network has answered.
 */
#include "ads/mobile_ads_manager.h"

#include "ads/ad_placement.h"
#include "ads/applovin_controller.h"
#include "engine/storage/preferences.h"
#include "frame/constants.h"
#include "frame/os_version_checker.h"
#include "frame/tag_manager.h"
#include "telemetry/logger.h"
#include "telemetry/networking.h"

namespace Vorlan {
namespace {

constexpr float kRetryDelay = 10;  // Seconds.
constexpr std::string_view kOldestSystem = "13.0";

// The last argument is false here, where the rewarded slot passes true.
void Report(AdStatus status) {
    const Networking& networking = Networking::getInstance();
    networking.sendUserAdStatus(status, networking.video_ad_source, false);
}

bool IsBannerAllowed() {
    return TagManager::IsBannerActivated() && !MobileAdsManager::IsAdBlocked();
}

}  // namespace

void MobileAdsManager::Init() {
    LoadInterstitialAd();
    LoadBanner();
    ShowBanner();
}

bool MobileAdsManager::IsAdBlocked() {
    return Preferences::GetInt(Constants::NoAdsFlag) == 1;
}

void MobileAdsManager::LoadInterstitialAd() {
    // Checked on every attempt, so the chain of retries and reloads ends once the player has
    // switched adverts off.
    if (IsAdBlocked()) return;
    ApplovinController::Instance()->LoadInterstitialAd(AdPlacement::applovin_default_interstitial_key(),
                                                       Guard(this, &MobileAdsManager::InterstitialAdLoaded));
    Report({.request_sent = true});
}

void MobileAdsManager::InterstitialAdLoaded(bool ok) {
    if (ok) {
        Logger::LogEvent("gae_InterstitialLoad");
    } else {
        // The retry asks for the placement key again, and a run of failures goes on at this pace
        // without a limit.
        After(kRetryDelay, &MobileAdsManager::LoadInterstitialAd);
    }
}

bool MobileAdsManager::IsInterstitialAdAvialable() {
    const Ref<ApplovinController> adapter = ApplovinController::Instance();
    // The adapter is tested for null before it is asked, since its singleton may be gone.
    return !IsAdBlocked() && OSVersionPassed() && adapter && adapter->IsInterstitialAdAvailable();
}

bool MobileAdsManager::OSVersionPassed() {
    return OSVersionChecker::OSVersionGreaterOrEqual(kOldestSystem);
}

void MobileAdsManager::ShowInterstitial(AdCallback callback, const std::string& placement) {
    // Stored before the check, so a refusal and a close answer the same way. A callback still
    // waiting here is dropped without an answer.
    onInterstitialAdClosed = std::move(callback);
    if (!IsInterstitialAdAvialable()) return AnswerOnce(onInterstitialAdClosed, false);

    // Set before the show, because `Report` reads the source from here.
    Networking::getInstance().video_ad_source = placement;
    ApplovinController::Instance()->ShowIterstitialAd(Guard(this, &MobileAdsManager::InterstitialAdClosed));
    Logger::LogEvent("gae_InterstitialShow");
    Logger::LogEvent(placement + "IntAdShow");
    UpdateIntAdShowCounter();
    // Show and close are reported together at this point; `InterstitialAdClosed` sends no status
    // of its own.
    Report({.ad_show = true, .ad_cross = true, .adshow_complete = true});
}

void MobileAdsManager::ShowControlledInterstitial(int currentLevel, const std::string& placement, AdCallback callback) {
    // With a configured level of 5, level 4 is refused and level 5 goes on. The refusal answers
    // `callback` directly and leaves a waiting one untouched.
    if (TagManager::GetIntAdShowConfig() > currentLevel) return Answer(callback, false);
    ShowInterstitial(std::move(callback), placement);
}

void MobileAdsManager::UpdateIntAdShowCounter() {
    Preferences::AddInt(IntAdCounterKey, 1, Constants::IntAdCountStart);
    ++Networking::getInstance().total_int_ad_show_counter;
}

void MobileAdsManager::InterstitialAdClosed(bool result) {
    AnswerOnce(onInterstitialAdClosed, result);
    Logger::LogEvent("gae_InterstitialCompleted");
    // The shown advert is used up, so the next one is requested at once to be ready for the next
    // break.
    LoadInterstitialAd();
}

void MobileAdsManager::LoadBanner() {
    if (IsBannerAllowed()) ApplovinController::Instance()->LoadBanner(AdPlacement::applovin_default_banner_key());
}

void MobileAdsManager::ShowBanner() {
    if (IsBannerAllowed()) ApplovinController::Instance()->ShowBanner();
}

void MobileAdsManager::HideBanner() {
    // Unlike loading and showing, this ignores `IsAdBlocked`, so a banner already on screen can
    // still be taken down after the player switches adverts off.
    if (TagManager::IsBannerActivated()) ApplovinController::Instance()->HideBanner();
}

}  // namespace Vorlan
