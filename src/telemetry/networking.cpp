/*
 * Builds one row for an advert event and hands it to the game-data server. A row combines the
 * status flags passed in, the public fields that the advert code sets on the shared instance, and
 * counters and times read from preferences. `ColumnsOf` decides from the flags under which column
 * names the source and the time go. The session count and start are the ones `SetGameStatus`
 * stores.
 */
#include "telemetry/networking.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "frame/app_delegate.h"
#include "frame/constants.h"
#include "frame/strings.h"
#include "platform/device.h"
#include "telemetry/game_server.h"

using namespace Engine;

namespace Vorlan {
namespace {

/// The columns that take a row's source and its time. "0" is the server's name for no source column.
struct Columns {
    bool chosen;
    std::string_view source;
    std::string_view time;
};

/// The first that is chosen; the last always is.
Columns FirstChosen(std::initializer_list<Columns> options) {
    // There must be a chosen option, or the end iterator would be dereferenced; hence each list
    // closes with a `true` entry. The copy returned outlives the list, and its views point at
    // literals.
    return *std::ranges::find_if(options, &Columns::chosen);
}

Columns ColumnsOf(AdStatus status, bool isRewardedAd) {
    // Order settles which flag wins when several are set. With `request_sent` and `ad_show` both
    // true, a non-rewarded advert reports under the show columns because of the first entry, while
    // a rewarded one stops at the second and reports under the request columns.
    return FirstChosen({{status.ad_show && !isRewardedAd, "adshow_source", "ad_show_timestamp"},
                        {status.request_sent, "adrequest_source", "request_sent_timestamp"},
                        {status.adload_complete || status.adload_failed, "0", "adload_complete_timestamp"},
                        {status.ad_show, "adshow_source", "ad_show_timestamp"},
                        {status.ad_cross, "0", "ad_cross_timestamp"},
                        {status.ad_click, "0", "ad_click_timestamp"},
                        {status.adshow_complete, "0", "adshow_complete_timestamp"},
                        {true, "0", "request_sent_timestamp"}});
}

Columns ColumnsOf(CrossPromoStatus status) {
    // `store_open` and `game_open` have no entry, so a status with only one of them set takes the
    // last line: no source column, and the time goes under `ad_start_timestamp`.
    return FirstChosen({{status.ad_start, "ad_start_source", "ad_start_timestamp"},
                        {status.ad_closed, "0", "ad_closed_timestamp"},
                        {status.adshow_complete, "adshow_complete_source", "adshow_complete_timestamp"},
                        {status.install_clicked, "0", "install_clicked_timestamp"},
                        {true, "0", "ad_start_timestamp"}});
}

}  // namespace

Networking& Networking::getInstance() {
    static Networking instance;
    return instance;
}

void Networking::sendUserAdStatus(AdStatus status, const std::string& source, bool isRewardedAd) const {
    const Columns columns = ColumnsOf(status, isRewardedAd);
    // Each kind of advert has its own counter and, below, its own show total; the non-rewarded
    // counter starts at a set number when nothing is stored.
    const int adId = isRewardedAd ? Preferences::GetInt(kAdCounterKey)
                                  : Preferences::GetInt(kIntAdCounterKey, Constants::IntAdCountStart);
    // The flags are `bool` and pick the `int` constructor of `Field`, so they are sent as "1" or
    // "0".
    GameServer::sendDataToServer("rewarded_ad_status", Platform::Device::UniqueId(),
                                 {{"adid", adId},
                                  {"total_session", SessionCount()},
                                  {"total_ad_show", isRewardedAd ? total_ad_show_counter : total_int_ad_show_counter},
                                  {"request_sent", status.request_sent},
                                  {"adload_complete", status.adload_complete},
                                  {"adload_failed", status.adload_failed},
                                  {"ad_show", status.ad_show},
                                  {"ad_cross", status.ad_cross},
                                  {"ad_click", status.ad_click},
                                  {"adshow_complete", status.adshow_complete},
                                  {"country", country},
                                  {columns.source, source},
                                  {"os_version", Application().version},  // This table has the game's version here.
                                  {"user_bucks", 0},
                                  {"user_coins", 0},
                                  {"user_foods", 0},
                                  {"user_level", UserLevel()},
                                  {columns.time, SecondsSinceSessionStart()},
                                  {"c1", selectedAd},
                                  {"c2", AppDelegate::GetDomainType()},
                                  {"c3", isRewardedAd ? "rw" : "int"},
                                  {"c5", AppDelegate::GetDomainType()}});
}

// The bundle, category and type come from fields, so the advert code must set them before this
// call, or the row carries those of the previous advert.
void Networking::sendUserCrossPromoAdStatus(CrossPromoStatus status, const std::string& source) const {
    const Columns columns = ColumnsOf(status);
    GameServer::sendDataToServer("cross_promo_ad_status", Platform::Device::UniqueId(),
                                 {{"adid", Preferences::GetInt(kCrossPromoCounterKey, 1)},
                                  {"total_session", SessionCount()},
                                  {"total_ad_show", total_cross_promo_ad_show_counter},
                                  {"ad_start", status.ad_start},
                                  {"ad_closed", status.ad_closed},
                                  {"adshow_complete", status.adshow_complete},
                                  {"install_clicked", status.install_clicked},
                                  {"store_open", status.store_open},
                                  {"game_open", status.game_open},
                                  {"country", country},
                                  {"Language", Platform::Device::Language()},
                                  {columns.source, source},
                                  {"os_version", Platform::Device::OperatingSystem()},
                                  {"appversion", Application().version},
                                  {"user_bucks", 0},
                                  {"user_coins", 0},
                                  {"user_foods", 0},
                                  {"user_level", UserLevel()},
                                  {columns.time, SecondsSinceSessionStart()},
                                  {"c1", cross_promo_ad_bundle_id},
                                  {"c2", cross_promo_ad_category},
                                  {"c3", cross_promo_ad_type},
                                  {"c5", AppDelegate::GetDomainType()}});
}

int Networking::SessionCount() {
    return Preferences::GetInt(kSessionCountKey);
}

int Networking::UserLevel() {
    // With no stored count the level is 1.
    return Preferences::GetInt("TotalGameCount", 1);
}

long long Networking::SecondsSinceSessionStart() {
    const long long now = AppDelegate::GetTime();
    // A start time that is missing or unreadable counts as 0, and one later than now counts as
    // now, so the result stays between 0 and now. At 1000, a stored 940 gives 60 and a stored 1200
    // gives 0. `std::clamp` needs `now` not to be negative.
    return now - std::clamp(Strings::ParseLong(Preferences::GetString(kSessionStartKey)).value_or(0), 0LL, now);
}

}  // namespace Vorlan
