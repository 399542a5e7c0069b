#include "engine/core/wall_clock.h"
#include "hub/tournament/countdown_timer.h"
#include "race/race_test.h"

namespace {

class Tournament : public RaceTest {
protected:
    /// Opens the panel from the hub, reads its countdown and leaves again.
    std::string PeekAtCountdown() {
        driver->Click("btnEvent");
        driver->Wait(0.5f);
        const std::string shown = FindObject("countdownText")->Require<Text>().GetText();
        driver->Click("btnEventClose");
        driver->Wait(0.1f);
        return shown.substr(0, 8);
    }
};

TEST_F(Tournament, TheCountdownFollowsTheClockButNeverBackwards) {
    StartRace(R"({"current_scene": 2})");
    EXPECT_EQ(PeekAtCountdown(), "06:23:59");
    WallClock::Jump(2 * 86400 + 1800);
    EXPECT_EQ(PeekAtCountdown(), "04:23:29");
    WallClock::Jump(-86400);
    EXPECT_EQ(PeekAtCountdown(), "04:23:29");
    Preferences::SetString("LastTime", "yesterday");
    EXPECT_EQ(PeekAtCountdown(), "04:23:29");
    EXPECT_EQ(Preferences::GetInt("EventFinished"), 0);

    WallClock::Jump(30 * 86400);
    EXPECT_EQ(PeekAtCountdown(), "00:00:00");
    EXPECT_EQ(Preferences::GetInt("EventFinished"), 1);
}

TEST(CountdownText, HasTwoDigitFields) {
    using enum CountdownTimer::CountdownFormatting;
    EXPECT_EQ(CountdownTimer::FormatTime(599.5, MinutesSeconds, true), "09:59:50");
    EXPECT_EQ(CountdownTimer::FormatTime(86400, DaysHoursMinutesSeconds, false), "01:00:00:00");
    EXPECT_EQ(CountdownTimer::FormatTime(90061, HoursMinutesSeconds, false), "25:01:01");
    EXPECT_EQ(CountdownTimer::FormatTime(125.25, Seconds, true), "125:25");
}

}  // namespace
