/*
 * Turns two keys into advert requests and logs how each one closes.
 */
#include "ads/advertisement_example.h"

#include <fmt/core.h>

#include "ads/ad_viewer.h"
#include "ads/mobile_ads_manager.h"
#include "engine/input/input.h"

namespace {

// The lambda keeps only the pointer, so `kind` must outlive the callback, as the string literals
// passed below do.
Vorlan::AdCallback LogClose(const char* kind) {
    return [kind](bool rewarded) {
        LogInfo(fmt::format("{} ad closed. Reward {}received", kind, rewarded ? "" : "NOT "));
    };
}

}  // namespace

void AdvertisementExample::OnFrame() {
    if (Input::KeyHeld("r")) Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(LogClose("Rewarded"), "DoubleCoin");
    if (Input::KeyHeld("i")) {
        Vorlan::MobileAdsManager::Instance().ShowInterstitial(LogClose("Interstitial"), "AdvertisementExample");
    }
}
