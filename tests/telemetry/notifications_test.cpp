/*
 * Checks which reminders are scheduled at start-up and on pausing, by reading the stored
 * notification file and the service log. Moments are compared as days from the fixed start time,
 * so they stay comparable after the clock has jumped.
 */
#include <nlohmann/json.hpp>

#include "engine/core/wall_clock.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/safe_file.h"
#include "support/services/services_test.h"

namespace {

using namespace testing;

class Notifications : public ServicesTest {
protected:
    /// Each pending id with the days from the test's start to its moment.
    std::map<std::string, double> Pending() const {
        std::map<std::string, double> days;
        const Json stored = ReadStoredObject(dataFolder / "notifications.json");
        // Measured from kNow and not from the present time: a reminder set 1.5 days in for one day
        // later reads 2.5.
        for (const auto& entry : stored.items())
            days[entry.key()] = (entry.value().at("fireTime").get<double>() - kNow) / kDay;
        return days;
    }
};

TEST_F(Notifications, FourRemindersCountFromTheLastTimeTheGameWasLeft) {
    StartUp();
    EXPECT_THAT(Pending(), ElementsAre(Pair("30004", 1), Pair("30005", 2), Pair("30006", 5), Pair("30007", 7)));
    EXPECT_THAT(ServiceLog::Calls("notifications").back().parameters,
                IsSupersetOf({Pair("data", "30007"), Pair("largeIcon", "icon_large_0"),
                              Pair("body", "Come and ride your Super Car!!🏎")}));

    // Passes the moment of the first reminder, at day 1, but not that of the second, at day 2.
    WallClock::Jump(1.5 * kDay);
    Run(1.1f);
    EXPECT_THAT(Pending(), Not(Contains(Key("30004"))));
    Runtime::SetPaused(true);
    // Leaving the game at day 1.5 sets the four anew, 1, 2, 5 and 7 days from then, and brings
    // back the one that had gone.
    EXPECT_THAT(Pending(), ElementsAre(Pair("30004", 2.5), Pair("30005", 3.5), Pair("30006", 6.5), Pair("30007", 8.5)));
}

TEST_F(Notifications, DaysWithoutAReminderAreSkipped) {
    // Of these entries just 2 is a day with a reminder. 3 and 4 are numbers without one, while "x"
    // and the empty entry must be passed over without spoiling the rest.
    settings.remote["NotificationDays"] = "2,3,x,,4";
    StartUp();
    EXPECT_THAT(Pending(), ElementsAre(Pair("30005", 2)));
}

TEST_F(Notifications, SwitchedOffNothingIsTouched) {
    settings.remote["LocalNotificationEnabled"] = "0";
    StartUp();
    Runtime::SetPaused(true);
    EXPECT_THAT(ServiceLog::Names("notifications"), IsEmpty());
}

TEST_F(Notifications, TheOneThatOpenedTheGameIsCancelledAndReportedThreeSecondsLater) {
    settings.tappedNotification = "30006";
    StartUp();
    // The second call of the start-up; the id is that of the tapped reminder.
    EXPECT_THAT(ServiceLog::Calls("notifications").at(1),
                AllOf(Field(&ServiceCall::name, "cancelScheduled"),
                      Field(&ServiceCall::parameters, ElementsAre(Pair("id", "30006")))));
    // Together the two waits pin the report to between 2.5 and 2.9 seconds after StartUp()
    // returns. 30006 is the five-day reminder, hence "5d".
    Run(2.5f);
    EXPECT_EQ(ServiceLog::Count("NotificationClk_5d"), 0);
    Run(0.4f);
    EXPECT_EQ(ServiceLog::Count("NotificationClk_5d"), 1);
}

}  // namespace
