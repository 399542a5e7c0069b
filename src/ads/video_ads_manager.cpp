/*
 * Walks the remote list of placement keys until one entry loads, then holds that advert for the
 * rewarded slot. `AdProviderInitialized` starts the walk, `LoadCurrentEntry` sends each request,
 * and the answer either steps back and rests or moves on to the next entry. `running` says which
 * adapter and kind hold the current advert, and availability and showing both rely on it. A close
 * pays the caller and starts the next walk, while a list that has run out is tried again after a
 * delay.
 */
#include "ads/video_ads_manager.h"

#include "ads/applovin_controller.h"
#include "ads/idle_adapters.h"
#include "ads/mobile_ads_manager.h"
#include "engine/storage/preferences.h"
#include "frame/tag_manager.h"
#include "telemetry/networking.h"

namespace Vorlan {
namespace {

/// A success moves this many entries back, and a restart begins this many before the end.
constexpr int kStepBack = 2;

/// Null for an adapter that went with the loading scene.
IAds* AdapterOf(AdProvider provider) {
    // There is no default case, so the compiler can warn about a provider left out.
    switch (provider) {
        case AdProvider::Admob:
            return AdmobController::Instance().Get();
        case AdProvider::FAN:
            return FANController::Instance().Get();
        case AdProvider::IrnSrc:
            return IrnSrcController::Instance().Get();
        case AdProvider::Applovin:
            return ApplovinController::Instance().Get();
        case AdProvider::Orvane:
            return OrvaneAdsController::Instance().Get();
    }
    return nullptr;
}

void ReportLoad(AdStatus status) {
    Networking::getInstance().sendUserAdStatus(status, "0", true);
}

void Report(AdStatus status) {
    const Networking& networking = Networking::getInstance();
    networking.sendUserAdStatus(status, networking.video_ad_source, true);
}

}  // namespace

void VideoAdsManager::Init() {
    if (applovinInitFlag) return;
    ApplovinController::Instance()->Init(Guard(this, &VideoAdsManager::ApplovinInitialized));
}

void VideoAdsManager::AdProviderInitialized(AdProvider provider) {
    // Once the waterfall runs, late answers from other networks are ignored, and a second one from
    // the live network cannot start it twice.
    if (allAdProviderInitialized) return;
    // Indexed by the value of `AdProvider`, so the flags must stand in the order of its
    // enumerators.
    bool* const flags[] = {&admobInitFlag, &fanInitFlag, &irnSrcInitFlag, &applovinInitFlag, &orvaneAdsInitFlag};
    *flags[static_cast<int>(provider)] = true;
    if (!applovinInitFlag) return;
    allAdProviderInitialized = true;
    order = TagManager::GetAdSequence();
    // `LoadAds` sets the route only when it reaches an entry, so an empty list would otherwise
    // leave it unset.
    SetRunningAdType();
    LoadAds();
    MobileAdsManager::Instance().Init();
}

bool VideoAdsManager::IsPastTheEnd() {
    // A fetch may change the list between any two steps, but not during one walk.
    if (!walking) order = TagManager::GetAdSequence();
    // The comparison is signed, as `adSearchIndex` is an `int`.
    return adSearchIndex >= std::ssize(order);
}

void VideoAdsManager::LoadAds() {
    // An entry that fails at once asks for the next from inside this call: the loop takes that up in place of nesting.
    loadWanted = true;
    // The walk already on the stack will see `loadWanted` and take the next entry itself.
    if (walking) return;
    if (IsPastTheEnd()) {
        Start(RestartAdLoad());
        return;
    }
    // From here `order` is frozen. If entries 0 and 1 fail at once and 2 has to wait for its
    // network, the loop runs three times and ends; the late answer then starts a new walk if it is
    // a failure.
    walking = true;
    while (std::exchange(loadWanted, false)) LoadCurrentEntry();
    walking = false;
}

void VideoAdsManager::SetRunningAdType() {
    const bool inside = adSearchIndex >= 0 && adSearchIndex < std::ssize(order);
    running = AdPlacement::RouteOf(inside ? order[adSearchIndex] : 0);
    runningAdType = running.type;
}

std::string VideoAdsManager::GetAdsUnitId() const {
    return adSearchIndex < std::ssize(order) ? AdPlacement::UnitOf(order[adSearchIndex]) : "";
}

void VideoAdsManager::LoadCurrentEntry() {
    SetRunningAdType();
    // In range, because `LoadAds` and `AdLoadFailed` check the index before another entry is
    // tried.
    Networking::getInstance().selectedAd = order[adSearchIndex];
    strRunningAdsUnitId = GetAdsUnitId();

    IAds* adapter = AdapterOf(running.provider);
    // A key without a unit, or a network without an adapter, counts as a failed load, so the walk
    // passes over it.
    if (strRunningAdsUnitId.empty() || !adapter) {
        AdLoadFailed();
    } else if (running.interstitial) {
        adapter->LoadInterstitialAd(strRunningAdsUnitId, Guard(this, &VideoAdsManager::OnINTAdLoadComplete));
    } else {
        adapter->LoadRewardedAd(strRunningAdsUnitId, Guard(this, &VideoAdsManager::OnRWAdLoadComplete));
    }
}

void VideoAdsManager::OnRWAdLoadComplete(bool success) {
    success ? AdLoadCompleted() : AdLoadFailed();
}

void VideoAdsManager::OnINTAdLoadComplete(bool success) {
    success ? AdLoadCompleted() : AdLoadFailed();
}

void VideoAdsManager::AdLoadCompleted() {
    // A success at index 5 moves to 3, and one at index 1 stops at 0. Only the starting place of
    // the next walk changes: `running` still names the entry that has just loaded, which is the
    // one to show.
    adSearchIndex = std::max(adSearchIndex - kStepBack, 0);
    ReportLoad({.adload_complete = true});
}

void VideoAdsManager::AdLoadFailed() {
    ++adSearchIndex;
    if (IsPastTheEnd()) {
        Networking::getInstance().selectedAd = 0;
        // `loadWanted` stays false on this path, so a walk in progress ends here and the delay
        // takes over.
        Start(RestartAdLoad());
    } else {
        ReportLoad({.adload_failed = true});
        // Inside a walk this only asks for another turn of the loop; after a late answer it starts
        // a new walk.
        LoadAds();
    }
}

Routine VideoAdsManager::RestartAdLoad() {
    co_await restartAdLoadDelay;
    // The list is read again after the wait. If it has grown, or the index has moved back
    // meanwhile, there is nothing to restart.
    if (!IsPastTheEnd()) co_return;
    // A list of 6 resumes at index 4, so only its last two entries are retried. An empty list
    // gives 0, which is past its end, so `LoadAds` schedules another wait.
    adSearchIndex = std::max(static_cast<int>(order.size()) - kStepBack, 0);
    LoadAds();
    ReportLoad({.adload_failed = true});
}

bool VideoAdsManager::IsVideoAdsAvailable() const {
    const IAds* adapter = AdapterOf(running.provider);
    // The type is `VA_None` until the first route is set, so nothing is offered before the
    // waterfall starts.
    if (runningAdType == VideoAdsType::VA_None || !adapter) return false;
    return running.interstitial ? adapter->IsInterstitialAdAvailable() : adapter->IsRewardedAdAvailable();
}

void VideoAdsManager::ShowVideoAds(AdCallback callback) {
    if (!IsVideoAdsAvailable()) return;
    // Stored before the show, so that an answer given inside the call finds it.
    rewardCallback = std::move(callback);
    if (running.interstitial) {
        AdapterOf(running.provider)->ShowIterstitialAd(Guard(this, &VideoAdsManager::OnINTAdClose));
    } else {
        AdapterOf(running.provider)->ShowRewardedAd(Guard(this, &VideoAdsManager::OnRWAdClose));
    }
    Report({.ad_show = true});
}

void VideoAdsManager::OnRWAdClose(bool success) {
    // Interstitials in this slot skip this count but share the one in `UpdateAdShowCounter`.
    Preferences::AddInt(RWAdsImpressionKey, 1);
    FinishAd(success);
}

void VideoAdsManager::OnINTAdClose(bool /*result*/) {
    // An interstitial has no end to wait for, so in this slot it always pays.
    FinishAd(true);
}

void VideoAdsManager::FinishAd(bool granted) {
    Report({.ad_cross = true, .adshow_complete = granted});
    UpdateAdShowCounter();
    // The caller is answered before `LoadAds`, which may point `running` at a different network.
    AnswerOnce(rewardCallback, granted);
    LoadAds();
}

void VideoAdsManager::UpdateAdShowCounter() {
    Report({.ad_cross = true, .adshow_complete = true});  // The server counts every close by this row.
    // One count is saved across runs, and the next line keeps the total on the shared `Networking`
    // object in step.
    Preferences::AddInt(AdCounterKey, 1);
    ++Networking::getInstance().total_ad_show_counter;
    Report({.request_sent = true});
}

}  // namespace Vorlan
