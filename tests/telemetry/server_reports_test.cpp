/*
 * Sends the game's reports to a local server and checks their paths, fields and order. What was
 * sent once is remembered in a vault file in the data folder, which some tests fill or damage
 * beforehand. Taking the reports waits for those on their way and empties the server's list, so a
 * test takes them once for each group that it wants to check.
 */
#include "engine/core/wall_clock.h"
#include "engine/storage/safe_file.h"
#include "support/services/report_server.h"
#include "support/services/services_test.h"
#include "telemetry/data_sender.h"
#include "telemetry/networking.h"
#include "telemetry/user_stats.h"

namespace {

using namespace testing;
using namespace Vorlan;

class ServerReports : public ServicesTest {
protected:
    // Empties the server like `server.Take()`, so the reports can be read for one key only.
    std::vector<std::string> Take(const std::string& key) {
        std::vector<std::string> values;
        for (const Report& report : server.Take()) values.push_back(report.Value(key));
        return values;
    }

    // Built after the base class has started the engine and the services, and destroyed before
    // they shut down.
    ReportServer server;
    UserStats& stats = UserStats::GetInstance();
    Networking& networking = Networking::getInstance();
    std::filesystem::path vault = dataFolder / "eventsvault.json";
};

TEST_F(ServerReports, TheFirstLaunchAloneReportsFirstOpen) {
    setenv("LC_ALL", "de_AT", 1);
    Preferences::SetString("deviceId", "abc");
    Preferences::SetInt("DomainId", 4);
    stats.SetUserStatus();
    // The repeated call must send nothing, as the single report below shows.
    stats.SetUserStatus();
    const auto reports = server.Take();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].path, "/jandor3dkyt/send_unpaid_user_playerprogression_status");
    // A pattern, because the system version differs between machines; [^&]* keeps the match inside
    // that field. Country and language come from the locale set above.
    EXPECT_THAT(reports[0].query,
                MatchesRegex("udid=abc&Event_Id=1&Session_Id=1&Os_Version=Linux[0-9][^&]*&Country=AT&Language=German&"
                             "Current_App_Version=1.2&Session_Time=0&Play_Time=0&Domain_Id=2&Event_Name=first_open&"
                             "Play_Start_Date=1700000000"));
    EXPECT_FALSE(stats.IsKeyPresent("first_open"));
}

TEST_F(ServerReports, AValueLosesItsBlanksAndCannotAddOrCutAField) {
    // Sends first_open, whose keys serve as the pattern for the second report.
    stats.SetUserStatus();
    stats.SendUnpaidPlayerProgressionStatus("a b&c=d#e\r\nf+%41é");
    const auto reports = server.Take();
    ASSERT_THAT(reports, SizeIs(2));
    // An unescaped & or = would add a field and an unescaped # would cut the query off, so the
    // keys would differ. "%41" must come back as it is and not as "A".
    EXPECT_EQ(reports[1].Keys(), reports[0].Keys());
    EXPECT_EQ(reports[1].Value("Event_Name"), "ab&c=d#e\r\nf+%41é");
}

TEST_F(ServerReports, TimesNeverGoDownWhenTheClockIsSetBack) {
    Preferences::SetInt("userstats_play_time", 1000);
    stats.SetUserStatus();
    // Starting from 1000, 30 seconds make 1030, the day backwards changes nothing, and 5 more
    // seconds make 1035. The session time counts the same two steps forward, 30 + 5.
    for (const double jump : {30.0, -kDay, 5.0}) {
        WallClock::Jump(jump);
        stats.SendUnpaidPlayerProgressionStatus("step");
    }
    EXPECT_THAT(Take("Play_Time"), ElementsAre("1000", "1030", "1030", "1035"));
    EXPECT_EQ(stats.Session_Time, 35);
}

TEST_F(ServerReports, MilestonesAreSentOnceUpToTheirLimit) {
    WriteFileSafely(vault, R"(["scribble_complete_1"])");
    StartUp();
    // Throws away what start-up has sent.
    server.Take();
    // Level 1 is in the vault already, the first 3 is new, the second 3 is a repeat and 6 lies
    // above the limit of 5. The start milestone goes out in the first round alone, whereas the
    // analytics event is logged in all four.
    for (const int level : {1, 3, 3, 6}) {
        Data_Sender::SendBattleStartData("scribble_start_1");
        Data_Sender::SendBattleCompleteData(level, "scribble_complete", 5);
    }
    EXPECT_THAT(Take("Event_Name"), ElementsAre("scribble_start_1", "scribble_complete_3"));
    EXPECT_EQ(ServiceLog::Count("BattlePlay"), 4);
    EXPECT_EQ(ReadFile(vault), R"(["scribble_complete_1","scribble_start_1","scribble_complete_3"])");
}

TEST_F(ServerReports, LateSessionsAndTheDeviceZeroSendNothing) {
    Preferences::SetInt("userstats_session_id", 5);
    stats.SetUserStatus();
    stats.SendMilestoneOnce("market_open");
    // The milestone goes into the vault although no report is sent for it.
    EXPECT_TRUE(stats.IsKeyPresent("market_open"));
    EXPECT_FALSE(Preferences::HasKey("userstats_event_id"));

    Preferences::SetString("deviceId", "0");
    networking.sendUserAdStatus({}, "x", true);
    // One check for both halves: the late session and the device id "0".
    EXPECT_THAT(server.Take(), IsEmpty());
}

TEST_F(ServerReports, ADamagedVaultCountsAsEmptyAndIsKeptAside) {
    // Cut off in the middle, an entry that is no text, and an object in place of a list.
    for (const char* text : {R"(["a", "b)", R"(["a", 1])", R"({"a": "b"})"}) {
        WriteFileSafely(vault, text);
        stats.SetUserStatus();
        EXPECT_THAT(stats.EventsVaultList, IsEmpty());
        // The exchange also clears the list, so the next round counts just its own warning.
        EXPECT_THAT(std::exchange(warnings, {}), SizeIs(1));
        // Looks for the old content in any file of the folder, so the test does not depend on the
        // name under which it is kept.
        const auto holdsText = [text](const auto& file) { return ReadFile(file.path()) == text; };
        EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(vault.parent_path()), holdsText));
        EXPECT_FALSE(std::filesystem::exists(vault));
    }
}

TEST_F(ServerReports, AdvertRowsNameTheirSourceAndTimeColumnsByTheirFirstFlag) {
    Preferences::SetString("deviceId", "abc");
    networking.selectedAd = 701;
    networking.sendUserAdStatus({.adload_complete = true}, "0", true);
    // Two flags are set, and both the source and the time column take their names from ad_show.
    // The last argument shows in c3, which is "rw" for true and "int" for false.
    networking.sendUserAdStatus({.request_sent = true, .ad_show = true}, "NextBtn", false);
    networking.sendUserCrossPromoAdStatus({.adshow_complete = true}, "HomePanel");
    const auto reports = server.Take();
    ASSERT_THAT(reports, SizeIs(3));

    EXPECT_EQ(reports[0].path, "/jandor3dkyt/rewarded_ad_status");
    EXPECT_EQ(
        reports[0].query,
        "udid=abc&adid=0&total_session=0&total_ad_show=0&request_sent=0&adload_complete=1&adload_failed=0&ad_show=0&"
        "ad_cross=0&ad_click=0&adshow_complete=0&country=0&0=0&os_version=1.2&user_bucks=0&user_coins=0&user_foods=0&"
        "user_level=1&adload_complete_timestamp=1700000000&c1=701&c2=1&c3=rw&c5=1");
    EXPECT_THAT(reports[1].query, AllOf(HasSubstr("&adid=100000&"), HasSubstr("&adshow_source=NextBtn&"),
                                        HasSubstr("&ad_show_timestamp="), HasSubstr("&c3=int&")));
    EXPECT_EQ(reports[2].path, "/jandor3dkyt/cross_promo_ad_status");
    // Compares the keys with their order, so a moved column fails as well as a missing one.
    EXPECT_EQ(
        reports[2].Keys(),
        "udid adid total_session total_ad_show ad_start ad_closed adshow_complete install_clicked store_open game_open "
        "country Language adshow_complete_source os_version appversion user_bucks user_coins user_foods user_level "
        "adshow_complete_timestamp c1 c2 c3 c5");
}

TEST_F(ServerReports, SessionReportsPackTheirActivityIntoOneField) {
    networking.SetGameStatus();
    Networking::send_unpaid_user_battle_status(3, 2, 1);
    const auto reports = server.Take();
    ASSERT_THAT(reports, SizeIs(3));
    // Inside the one field, "-Miravel-" stands between a name and its value and "-orun-" between
    // two such pairs. What follows userLevel is left open.
    EXPECT_THAT(reports[0].Value("data"),
                StartsWith("Session_Start_Time-Miravel-1700000000-orun-Last_Played-Miravel-1700000000"
                           "-orun-WelcomeOkTap-Miravel-1-orun-userLevel-Miravel-1-orun-"));
    EXPECT_THAT(reports[1].path, EndsWith("/send_unpaid_user_current_status"));
    // The arguments 3, 2, 1 arrive as attempts, wins and losses, though the query names the losses
    // before the wins.
    EXPECT_THAT(reports[2].query, HasSubstr("&Attempt=3&Loose=1&Win=2&Total_Sessions=1&"));
}

}  // namespace
