/*
 * Carries one rewarded-advert request from the game to the waterfall and back. The request's
 * callback and placement are stored, the waterfall shows the advert, and both a refusal and a
 * closed advert end in GiveRewardToCaller.
 */
#include "ads/ad_viewer.h"

#include "ads/video_ads_manager.h"
#include "telemetry/logger.h"
#include "telemetry/networking.h"

namespace Vorlan {

AdViewer& AdViewer::Instance() {
    static AdViewer instance;
    return instance;
}

void AdViewer::ShowVideoAdOrCrossPromo(AdCallback callback, const std::string& placement) {
    adViewCompleteCallback = std::move(callback);
    adSource = placement.empty() ? "DefaultAdSource" : placement;
    // Uses the placement as given: an empty one logs plain "AdWatchCalled", while later events
    // start with "DefaultAdSource".
    Logger::LogEvent(placement + "AdWatchCalled");
    Logger::LogEvent("gae_RewadwatchClicked");
    ShowOnlineVideoAd();
}

void AdViewer::ShowOnlineVideoAd() {
    const Ref<VideoAdsManager> waterfall = VideoAdsManager::Instance();
    if (!waterfall || !waterfall->IsVideoAdsAvailable()) return GiveRewardToCaller(false);
    ThingsToDoBeforeAdOpened();
    waterfall->ShowVideoAds(std::bind_front(&AdViewer::OnlineAdViewCompleted, this));
    ThingsToDoAfterAdOpened();
}

void AdViewer::ThingsToDoBeforeAdOpened() const {
    Logger::LogEvent(adSource + "OnlineAdOpen");
    Logger::LogEvent("gae_RewadwatchShow");
    Networking::getInstance().video_ad_source = adSource + "AdView";
}

void AdViewer::OnlineAdViewCompleted(bool success) {
    // The completion event needs adSource, which GiveRewardToCaller clears.
    ThingsToDoAfterAdClosed(success);
    GiveRewardToCaller(success);
}

void AdViewer::ThingsToDoAfterAdClosed(bool success) const {
    if (!success) return;
    Logger::LogEvent(adSource + "OnlineAdComplete");
    Logger::LogEvent("gae_Rewadwatchcompleted");
}

void AdViewer::GiveRewardToCaller(bool result) {
    // Cleared before the answer, so that a callback that asks for another advert keeps its new
    // source.
    adSource.clear();
    AnswerOnce(adViewCompleteCallback, result);
}

}  // namespace Vorlan
