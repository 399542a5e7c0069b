/*
 * Tests the tournament's countdown, its prize and the text of its timers. The countdown is read by
 * opening the panel again after each change of the clock or of the saved LastTime, and
 * EventFinished tells whether the event is over. The prize test shows the end screen by hand, for
 * a race lost and then for one won, and claims the hat.
 */
#include <fmt/chrono.h>

#include "engine/core/wall_clock.h"
#include "hub/market/market_data_manager.h"
#include "hub/tournament/countdown_timer.h"
#include "hub/tournament/end_event_ui.h"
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
        // Keeps days, hours and minutes; the seconds would depend on how long the clicks took.
        return shown.substr(0, 8);
    }
};

TEST_F(Tournament, TheCountdownFollowsTheClockButNeverBackwards) {
    StartRace(R"({"current_scene": 2})");
    EXPECT_EQ(PeekAtCountdown(), "06:23:59");
    // Two days and thirty minutes take 06:23:59 down to 04:23:29.
    WallClock::Jump(2 * 86400 + 1800);
    EXPECT_EQ(PeekAtCountdown(), "04:23:29");
    WallClock::Jump(-86400);
    EXPECT_EQ(PeekAtCountdown(), "04:23:29");
    // Text that is not a time, or a time with more after it, is not read as one.
    const std::string dayAgo =
        fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::localtime(std::time_t(WallClock::Now() - 86400)));
    for (const std::string& unreadable : {std::string("yesterday"), dayAgo + " and more"}) {
        Preferences::SetString("LastTime", unreadable);
        EXPECT_EQ(PeekAtCountdown(), "04:23:29") << unreadable;
    }
    EXPECT_EQ(Preferences::GetInt("EventFinished"), 0);

    WallClock::Jump(30 * 86400);
    EXPECT_EQ(PeekAtCountdown(), "00:00:00");
    EXPECT_EQ(Preferences::GetInt("EventFinished"), 1);
}

TEST_F(Tournament, OnlyARaceWonFirstOffersThePrizeWhichEndsTheTournament) {
    StartRace(R"({"current_scene": 2, "GameMode": 1})");
    GM& gm = GM::Instance();
    // The won race comes last because its screen must still be up for the click on btnPrize below.
    for (const bool botFirst : {true, false}) {
        gm.BotFirst = botFirst;
        gm.LevelCompleteUI_Event->Require<EndEventUi>().UiType = eUiType::End;
        gm.LevelCompleteUI_Event->Hide();
        gm.LevelCompleteUI_Event->Show();
        driver->Wait(0.5f);
        EXPECT_EQ(driver->CanClick("btnPrize"), !botFirst);
    }
    driver->Click("btnPrize");
    driver->Wait(0.5f);
    MarketDataManager& market = MarketDataManager::Instance();
    // Asked before the claim, while this hat is still the one to unlock.
    const int hat = market.GetHatItemToUnlock();
    driver->Click("ClaimRewardEvent");
    EXPECT_TRUE(market.IsMyItem(hat));
    EXPECT_EQ(market.GetSelectedId(MarketItemType::Hat), hat);
    EXPECT_EQ(Preferences::GetInt("GameMode"), 0);
}

TEST(CountdownText, HasTwoDigitFields) {
    using enum CountdownTimer::CountdownFormatting;
    // The flag adds hundredths, so half a second reads 50. The leading field does not roll over:
    // 90061 s gives 25 hours, and 125.25 s stays at 125 seconds.
    EXPECT_EQ(CountdownTimer::FormatTime(599.5, MinutesSeconds, true), "09:59:50");
    EXPECT_EQ(CountdownTimer::FormatTime(86400, DaysHoursMinutesSeconds, false), "01:00:00:00");
    EXPECT_EQ(CountdownTimer::FormatTime(90061, HoursMinutesSeconds, false), "25:01:01");
    EXPECT_EQ(CountdownTimer::FormatTime(125.25, Seconds, true), "125:25");
}

}  // namespace
