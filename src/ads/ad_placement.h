#pragma once

#include <string>

namespace Vorlan {

enum class AdProvider { Admob, FAN, IrnSrc, Applovin, Orvane };

/// The network and the kind of an entry of the waterfall.
enum class VideoAdsType {
    VA_None = 0,
    VA_AdMob = 1,
    VA_FaceBookAds = 3,
    VA_FaceBookAds_Interstitial = 4,
    VA_Admob_Interstitial = 5,
    VA_IrnSrc = 6,
    VA_IrnSrc_Interstitial = 7,
    VA_Applovin_Rewarded = 8,
    VA_Applovin_Interstitial = 9,
    VA_Orvane_Rewarded = 10,
    VA_Orvane_Interstitial = 11,
};

/// The entries that the remote order list is written in. Each hundred belongs to one network and kind.
// clang-format off
enum AdPlacementKey {
    adKey_facebook_high = 101, adKey_facebook_medium, adKey_facebook_low, adKey_facebook_default,
    adKey_facebook_upperTH, adKey_facebook_lowerTH,
    adKey_admob_25 = 201, adKey_admob_20, adKey_admob_15, adKey_admob_10, adKey_admob_07, adKey_admob_05,
    adKey_admob_03, adKey_admob_default,
    adKey_facebook_interstitial_01 = 301, adKey_facebook_interstitial_02,
    adKey_admob_interstitial_01 = 401, adKey_admob_interstitial_02, adKey_admob_interstitial_03,
    adKey_admob_interstitial_04,
    adKey_irnsrc_rw_01 = 501,
    adKey_irnsrc_int_01 = 601,
    adKey_applovin_rw_01 = 701,
    adKey_applovin_int_01 = 801,
    adKey_orvane_rw_01 = 901, adKey_orvane_rw_02, adKey_orvane_rw_03, adKey_orvane_rw_04,
    adKey_orvane_int_01 = 1001, adKey_orvane_int_02, adKey_orvane_int_03, adKey_orvane_int_04,
};
// clang-format on

namespace AdPlacement {

inline constexpr const char* ironsrc_default_rewardedKey = "DefaultRewardedVideo";
inline constexpr const char* ironsrc_default_interstitialKey = "DefaultInterstitial";

/// Who serves a key, and as what.
struct Route {
    VideoAdsType type = VideoAdsType::VA_None;
    AdProvider provider = AdProvider::Admob;
    bool interstitial = false;
};

Route RouteOf(int key);
/// Empty for most keys: only two networks have units.
std::string UnitOf(int key);

}  // namespace AdPlacement
}  // namespace Vorlan
