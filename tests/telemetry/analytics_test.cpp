/*
 * Drives the analytics managers directly and reads the outcome back from the service log or the
 * preferences. Settings that decide about a service are changed before start-up, and the wall
 * clock is moved by hand, so days pass without waiting.
 */
#include "engine/core/wall_clock.h"
#include "engine/runtime/runtime.h"
#include "support/services/services_test.h"
#include "telemetry/app_metrica_manager.h"
#include "telemetry/facebook_manager.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/logger.h"
#include "telemetry/retention.h"
#include "telemetry/tenjin_manager.h"

namespace {

using namespace testing;
using namespace Vorlan;
using Analytics = ServicesTest;

// Both calls before start-up must leave no trace: "early" is missing from the events, and a single
// LevelStart is logged although two levels were started.
TEST_F(Analytics, EventsAreDroppedUntilTheServiceRunsAndLoseTheirDots) {
    Logger::LogEvent("early");
    FacebookManager::LogStartLevelEvent(1);
    StartUp();
    Logger::LogEvent("Spin 1.5.X");
    FacebookManager::LogStartLevelEvent(2);
    EXPECT_THAT(ServiceLog::Events(), AllOf(Contains("Spin 1_5_X"), Not(Contains("early"))));
    EXPECT_THAT(ServiceLog::Names("appEvents"), ElementsAre("initialize", "activateApp", "LevelStart"));
}

TEST_F(Analytics, RetentionIsLoggedOncePerLocalDayAndNeverBelowDayZero) {
    // Ten hours east the first launch is at 08:13 on the 15th, while in UTC it is still the 14th.
    setenv("TZ", "EAST-10", 1);
    // POSIX counts the offset in TZ westwards, so -10 lies east of UTC; tzset() makes the C
    // library take it over.
    tzset();
    StartUp();
    EXPECT_EQ(ServiceLog::Count("retentionDay00"), 1);
    EXPECT_EQ(Preferences::GetInt("firstOpenTimeStamp"), kNow);

    // Days since the first launch at 08:13 local time, with the events expected then. 15 hours
    // later it is 23:13 on the same day, and 16 hours later 00:13 on the next, so day 1 begins. A
    // full day later is still that date and adds nothing. Three days before the launch counts as
    // day 0, not as a negative day.
    const std::pair<double, std::vector<std::string>> launches[] = {
        {1.0 / 24, {}}, {15.0 / 24, {}},          {16.0 / 24, {"retentionDay01"}},
        {1, {}},        {12, {"retentionDay12"}}, {-3, {"retentionDay00"}}};
    for (const auto& [days, events] : launches) {
        ServiceLog::Forget();
        WallClock::SetSource([moment = kNow + days * kDay] { return moment; });
        SendRetentionEvent();
        EXPECT_EQ(ServiceLog::Events(), events) << days;
    }
}

TEST_F(Analytics, TheSecondServiceHearsLevelsPausesAndErrorsOnceActive) {
    settings.remote["EnableAppmetrica"] = "1";
    EXPECT_FALSE(AppMetricaManager::Instance().LogEvent("early"));
    StartUp();
    ServiceLog::Forget();

    AppMetricaManager::Instance().LogEvent_LevelFinish(7, 3, true);
    Runtime::SetPaused(true);
    // The pause is signalled a second time, yet the list below holds one pauseSession.
    AppMetricaManager::Instance().OnPause(true);
    Runtime::SetPaused(false);
    Attempt(nullptr, [] { throw std::runtime_error("broken"); });
    // Takes the error out of the log, as one left there would fail the test at its end.
    TakeErrors();

    EXPECT_THAT(ServiceLog::Names("appMetrica"),
                ElementsAre("level_finish", "sendEventsBuffer", "pauseSession", "resumeSession", "reportError"));
    // The parameters are in a sorted map, so the pairs stand in the order of their keys.
    EXPECT_THAT(ServiceLog::Calls("appMetrica").front().parameters,
                ElementsAre(Pair("level_count", "3"), Pair("level_name", "level_7"), Pair("level_number", "7"),
                            Pair("result", "true")));
    EXPECT_THAT(ServiceLog::Names("tenjin"), ElementsAre("connect"));
}

// An impression adds 1 at 19, 1/2 at 20, 1/4 at 25 and 1/512 at 60, which fits a step that halves
// with every five points. For purchases the first unit adds 25, the second 11.25 and the third
// 4.375, and 100 units end at the same limit of 63.
TEST_F(Analytics, TheConversionValueGrowsEverMoreSlowlyUpTo63) {
    TenjinManager& tenjin = TenjinManager::GetInstance();
    for (const auto& [from, to] :
         {std::pair{19.0f, 20.0f}, {20, 20.5f}, {25, 25.25f}, {60, 60 + 1 / 512.0f}, {63, 63}}) {
        tenjin.conversionValue = from;
        tenjin.IncrementConversionValueForImpression();
        // Read from the preferences, so this also proves that the value was stored.
        EXPECT_FLOAT_EQ(Preferences::GetFloat("ConversionValue"), to);
    }
    for (const auto& [amount, value] : {std::pair{0, 0.0f}, {1, 25}, {2, 36.25f}, {3, 40.625f}, {100, 63}}) {
        tenjin.conversionValue = 0;
        tenjin.IncrementConversionValueForPurchase(amount);
        EXPECT_FLOAT_EQ(tenjin.conversionValue, value) << amount;
    }
}

TEST_F(Analytics, TheConversionValueIsSentFromItsSecondStepUntilADayHasPassed) {
    TenjinManager& tenjin = TenjinManager::GetInstance();
    // The jumps add up, so the impressions come at 0, 23 and 25 hours. The first brings the value
    // to 1 and is not sent, the second is sent as 2, and the third comes after the day has passed.
    for (const double hours : {0, 23, 2}) {
        WallClock::Jump(hours * 3600);
        tenjin.IncrementConversionValueForImpression();
    }
    ASSERT_THAT(ServiceLog::Events(), ElementsAre("conversion_value_updated"));
    EXPECT_EQ(ServiceLog::Calls().back().parameters.at("Conversion_Value"), "2");
}

}  // namespace
