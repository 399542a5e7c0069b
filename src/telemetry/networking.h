#pragma once

#include <string>

namespace Vorlan {

/// What happened to a mediated advert. As a rule one flag is set.
struct AdStatus {
    bool request_sent = false;
    bool adload_complete = false;
    bool adload_failed = false;
    bool ad_show = false;
    bool ad_cross = false;  ///< It was closed.
    bool ad_click = false;
    bool adshow_complete = false;
};

/// What happened to one of our own adverts.
struct CrossPromoStatus {
    bool ad_start = false;
    bool ad_closed = false;
    bool adshow_complete = false;
    bool install_clicked = false;
    bool store_open = false;
    bool game_open = false;
};

/// Reports adverts to the game-data server. The advert code writes the fields, and the rows carry them.
class Networking {
public:
    // Preference keys of the counters that number the adverts.
    static constexpr const char* kAdCounterKey = "AdCounter";
    static constexpr const char* kIntAdCounterKey = "IntAdCounter";
    static constexpr const char* kCrossPromoCounterKey = "CrossPromoAdCounter";

    static Networking& getInstance();

    void sendUserAdStatus(AdStatus status, const std::string& source, bool isRewardedAd) const;
    void sendUserCrossPromoAdStatus(CrossPromoStatus status, const std::string& source) const;

    // Session reports that the game does not send; see networking_sessions.cpp.
    static bool init() { return true; }
    void SetGameStatus();
    void sendUserActivity(const std::string& activityName) const;
    void sendUnPaidUserCurrentStatus() const;
    static void send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose);

    int total_ad_show_counter = 0;
    int total_int_ad_show_counter = 0;
    int total_cross_promo_ad_show_counter = 0;
    std::string cross_promo_ad_bundle_id;
    std::string cross_promo_ad_category;
    std::string cross_promo_ad_type;
    std::string cross_promo_ad_source = "0";
    std::string video_ad_source = "0";
    int selectedAd = 0;  ///< The placement key being loaded.
    std::string country = "0";
    int videoAdImpression = 0;

private:
    static constexpr const char* kSessionCountKey = "numberOfSessionPlayed";
    static constexpr const char* kSessionStartKey = "sessionStartTimeStamp";

    Networking() = default;

    static int SessionCount();
    static int UserLevel();
    static long long SecondsSinceSessionStart();
};

}  // namespace Vorlan
