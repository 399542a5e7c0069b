/*
 * Maps a placement key to the network that serves it and to the ad unit it loads. RouteOf works by
 * arithmetic on the key's block of a hundred, while UnitOf looks for the exact key in a table, so
 * a key can have a route and yet no unit. The accessors between them return references into the
 * platform settings, not copies.
 */
#include "ads/ad_placement.h"

#include <algorithm>
#include <utility>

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
// Rows of kRoutes are found by position, so their order must follow the key blocks of
// AdPlacementKey, with no block left out.
constexpr int kKeysPerRoute = 100;

}  // namespace

// Blocks start at 101, not 100: key 200 gives 99 / 100 = 0, the first row, and 201 gives the
// second. Key 305 gives 204 / 100 = 2, the Facebook interstitial row.
Route RouteOf(int key) {
    // The lower bound is tested first, so a smaller key never reaches the subtraction. With ten
    // rows the last known key is 1100, as 999 is below 1000.
    const bool known = key >= adKey_facebook_high && key - adKey_facebook_high < kKeysPerRoute * std::ssize(kRoutes);
    // An unknown key still gets a usable route, the non-interstitial AdMob one, and not VA_None.
    return known ? kRoutes[(key - adKey_facebook_high) / kKeysPerRoute] : Route{VA_AdMob, Admob, false};
}

const std::string& applovin_app_key() {
    return Platform::Settings().keys.mediationSdkKey;
}

const std::string& applovin_default_rewarded_key() {
    return Platform::Settings().keys.rewardedUnit;
}

const std::string& applovin_default_interstitial_key() {
    return Platform::Settings().keys.interstitialUnit;
}

const std::string& applovin_default_banner_key() {
    return Platform::Settings().keys.bannerUnit;
}

const std::string& admob_app_id() {
    return Platform::Settings().keys.admobAppId;
}

const std::string& ironsrc_app_key() {
    return Platform::Settings().keys.ironsrcAppKey;
}

const std::string& orvaneads_game_id() {
    return Platform::Settings().keys.orvaneGameId;
}

// Returns a copy of its own, so the result does not depend on the table or the settings
// afterwards.
std::string UnitOf(int key) {
    // Built on each call, because the two Applovin units are read from the settings at run time.
    const std::pair<int, std::string_view> units[] = {
        {adKey_facebook_high, fb_placement_id_high},
        {adKey_facebook_medium, fb_placement_id_medium},
        {adKey_facebook_low, fb_placement_id_low},
        {adKey_facebook_default, fb_placement_id_default},
        {adKey_facebook_upperTH, fb_placement_id_upperTH},
        {adKey_facebook_lowerTH, fb_placement_id_lowerTH},
        {adKey_admob_25, admob_adunit_id_25},
        {adKey_admob_20, admob_adunit_id_20},
        {adKey_admob_15, admob_adunit_id_15},
        {adKey_admob_10, admob_adunit_id_10},
        {adKey_admob_07, admob_adunit_id_07},
        {adKey_admob_05, admob_adunit_id_05},
        {adKey_admob_03, admob_adunit_id_03},
        {adKey_admob_default, admob_adunit_id_default},
        {adKey_facebook_interstitial_01, facebook_interstitial_id_01},
        {adKey_facebook_interstitial_02, facebook_interstitial_id_02},
        {adKey_admob_interstitial_01, admob_interstitial_id_01},
        {adKey_admob_interstitial_02, admob_interstitial_id_02},
        {adKey_admob_interstitial_03, admob_interstitial_id_03},
        {adKey_admob_interstitial_04, admob_interstitial_id_04},
        {adKey_irnsrc_rw_01, ironsrc_default_rewardedKey},
        {adKey_irnsrc_int_01, ironsrc_default_interstitialKey},
        {adKey_applovin_rw_01, applovin_default_rewarded_key()},
        {adKey_applovin_int_01, applovin_default_interstitial_key()},
        {adKey_orvane_rw_01, orvaneads_rw_01},
        {adKey_orvane_rw_02, orvaneads_rw_02},
        {adKey_orvane_rw_03, orvaneads_rw_03},
        {adKey_orvane_rw_04, orvaneads_rw_04},
        {adKey_orvane_int_01, orvaneads_int_01},
        {adKey_orvane_int_02, orvaneads_int_02},
        {adKey_orvane_int_03, orvaneads_int_03},
        {adKey_orvane_int_04, orvaneads_int_04},
    };
    const auto* found = std::ranges::find(units, key, &std::pair<int, std::string_view>::first);
    // A key inside a block but without a row, such as 107, has a route and yet gets an empty
    // string here.
    return found == std::end(units) ? "" : std::string(found->second);
}

}  // namespace Vorlan::AdPlacement
