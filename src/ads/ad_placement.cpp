#include "ads/ad_placement.h"

#include "platform/settings.h"

namespace Vorlan::AdPlacement {
namespace {

using enum VideoAdsType;
using enum AdProvider;

/// For keys 101 to 200, 201 to 300 and so on.
constexpr Route kRoutes[] = {
    {VA_FaceBookAds, FAN, false},
    {VA_AdMob, Admob, false},
    {VA_FaceBookAds_Interstitial, FAN, true},
    {VA_Admob_Interstitial, Admob, true},
    {VA_IrnSrc, IrnSrc, false},
    {VA_IrnSrc_Interstitial, IrnSrc, true},
    {VA_Applovin_Rewarded, Applovin, false},
    {VA_Applovin_Interstitial, Applovin, true},
    {VA_Orvane_Rewarded, Orvane, false},
    {VA_Orvane_Interstitial, Orvane, true},
};
constexpr int kKeysPerRoute = 100;

}  // namespace

Route RouteOf(int key) {
    const bool known = key >= adKey_facebook_high && key - adKey_facebook_high < kKeysPerRoute * std::ssize(kRoutes);
    return known ? kRoutes[(key - adKey_facebook_high) / kKeysPerRoute] : Route{VA_AdMob, Admob, false};
}

std::string UnitOf(int key) {
    switch (key) {
        case adKey_irnsrc_rw_01:
            return ironsrc_default_rewardedKey;
        case adKey_irnsrc_int_01:
            return ironsrc_default_interstitialKey;
        case adKey_applovin_rw_01:
            return Platform::Settings().keys.rewardedUnit;
        case adKey_applovin_int_01:
            return Platform::Settings().keys.interstitialUnit;
        default:
            return "";
    }
}

}  // namespace Vorlan::AdPlacement
