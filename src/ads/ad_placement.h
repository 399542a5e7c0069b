#pragma once

#include <string>
#include <string_view>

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

/// The ad units that the placement keys load, and the networks' own keys.
namespace AdPlacement {

// Units of networks that this edition does not serve: empty, so that their keys count as failures at once.
inline constexpr std::string_view fb_placement_id = "";
inline constexpr std::string_view fb_placement_id_high = "";
inline constexpr std::string_view fb_placement_id_medium = "";
inline constexpr std::string_view fb_placement_id_low = "";
inline constexpr std::string_view fb_placement_id_default = "";
inline constexpr std::string_view fb_placement_id_upperTH = "";
inline constexpr std::string_view fb_placement_id_lowerTH = "";
inline constexpr std::string_view facebook_interstitial_id_01 = "";
inline constexpr std::string_view facebook_interstitial_id_02 = "";
inline constexpr std::string_view admob_adunit_id_25 = "";
inline constexpr std::string_view admob_adunit_id_20 = "";
inline constexpr std::string_view admob_adunit_id_15 = "";
inline constexpr std::string_view admob_adunit_id_10 = "";
inline constexpr std::string_view admob_adunit_id_07 = "";
inline constexpr std::string_view admob_adunit_id_05 = "";
inline constexpr std::string_view admob_adunit_id_03 = "";
inline constexpr std::string_view admob_adunit_id_default = "";
inline constexpr std::string_view admob_interstitial_id_01 = "";
inline constexpr std::string_view admob_interstitial_id_02 = "";
inline constexpr std::string_view admob_interstitial_id_03 = "";
inline constexpr std::string_view admob_interstitial_id_04 = "";
inline constexpr std::string_view orvaneads_rw_01 = "";
inline constexpr std::string_view orvaneads_rw_02 = "";
inline constexpr std::string_view orvaneads_rw_03 = "";
inline constexpr std::string_view orvaneads_rw_04 = "";
inline constexpr std::string_view orvaneads_int_01 = "";
inline constexpr std::string_view orvaneads_int_02 = "";
inline constexpr std::string_view orvaneads_int_03 = "";
inline constexpr std::string_view orvaneads_int_04 = "";

inline constexpr std::string_view ironsrc_default_rewardedKey = "DefaultRewardedVideo";
inline constexpr std::string_view ironsrc_default_interstitialKey = "DefaultInterstitial";

// The mediation service's key and units, and the application keys of the other networks: settings, never logged.
const std::string& applovin_app_key();
const std::string& applovin_default_rewarded_key();
const std::string& applovin_default_interstitial_key();
const std::string& applovin_default_banner_key();
const std::string& admob_app_id();
const std::string& ironsrc_app_key();
const std::string& orvaneads_game_id();

/// Who serves a key, and as what.
struct Route {
    VideoAdsType type = VideoAdsType::VA_None;
    AdProvider provider = AdProvider::Admob;
    bool interstitial = false;
};

Route RouteOf(int key);
/// The unit that a placement key loads; empty for a key that has none.
std::string UnitOf(int key);

}  // namespace AdPlacement
}  // namespace Vorlan
