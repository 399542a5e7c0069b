/*
 * Checks the order in which the search list for rewarded adverts is walked: which entry is tried
 * next after a failure, a success or a close. StartWith hands over the list as a remote setting,
 * and Rows turns the reports into short lines that spell out the walk.
 */
#include "ads/ads_test.h"
#include "ads/video_ads_manager.h"

namespace {

using namespace testing;
using namespace Vorlan;

class Waterfall : public AdsTest {
protected:
    /// Starts without the interstitial between levels, so that every row and load is the waterfall's.
    void StartWith(const std::string& order) {
        Preferences::SetInt("NoAdsFlag", 1);
        Preferences::SetInt("userstats_first_open", 1);
        settings.remote["adSearchOrder2"] = order;
        StartUp();
    }

    /// Each row since the last call as its placement key and the flags that are set.
    static std::vector<std::string> Rows(ReportServer& server) {
        std::vector<std::string> rows;
        for (const Report& report : server.Take()) {
            rows.push_back(report.Value("c1"));
            for (const char* flag :
                 {"request_sent", "adload_complete", "adload_failed", "ad_show", "ad_cross", "adshow_complete"}) {
                if (report.Value(flag) == "1") rows.back() += std::string(" ") + flag;
            }
        }
        return rows;
    }
};

TEST_F(Waterfall, FailuresWalkOnAndRestartAtTheSecondToLastEntry) {
    ReportServer server;
    settings.advertsAvailable = false;
    StartWith("701,801,201");
    Run(9.5f);
    EXPECT_THAT(Rows(server), ElementsAre("701 adload_failed", "801 adload_failed"));

    settings.advertsAvailable = true;
    Run(1);
    // The later pass begins at 801, the second to last of the three entries; 701 is not tried
    // again.
    EXPECT_THAT(Rows(server), ElementsAre("801 adload_failed", "801 adload_complete"));
    AskRewarded("Closed at once");
    Watch(0);
    // This advert is granted even when closed at once, and it counts in AdCounter instead of
    // videoAdsImpression.
    EXPECT_THAT(answers, ElementsAre("Closed at once:1"));
    EXPECT_EQ(Preferences::GetInt("AdCounter"), 1);
    EXPECT_FALSE(Preferences::HasKey("videoAdsImpression"));
}

TEST_F(Waterfall, ASuccessStepsTwoBackAndACloseLoadsFromThere) {
    ReportServer server;
    StartWith("50,501,201,701");
    EXPECT_THAT(Rows(server),
                ElementsAre("50 adload_failed", "501 adload_failed", "201 adload_failed", "701 adload_complete"));

    // By now the adapter for 501 has gone with the loading scene.
    AskRewarded("Coins");
    Watch(1);
    // The success at index 3 sets the search two back, to index 1, so the close loads from 501
    // onwards and not from 50.
    EXPECT_THAT(Rows(server),
                ElementsAre("701 ad_show", "701 ad_cross", "701 ad_cross adshow_complete", "701 request_sent",
                            "501 adload_failed", "201 adload_failed", "701 adload_complete"));
}

TEST_F(Waterfall, AVeryLongListOfDeadEntriesIsWalkedWithoutNesting) {
    std::string order;
    // This makes 200,000 dead entries, so one nested call for each could exhaust the stack. Then
    // 701 succeeds at index 200,000, and two steps back give 199,998.
    for (int i = 0; i < 100'000; ++i) order += "201,601,";
    StartWith(order + "701");
    EXPECT_TRUE(VideoAdsManager::Instance()->IsVideoAdsAvailable());
    EXPECT_EQ(VideoAdsManager::Instance()->AdSearchIndex(), 199'998);
}

}  // namespace
