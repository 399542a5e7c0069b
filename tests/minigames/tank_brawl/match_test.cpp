/*
 * Runs whole tank matches and checks who wins, when the panels appear and how kills, keys and
 * arenas are counted. A match ends by the last kill, by the clock or by the loss of the player's
 * tank, and the first of these decides the result even if another follows. Tests bring such an end
 * about at once by damaging tanks or shortening the clock, then wait for the panel.
 */
#include <gmock/gmock.h>

#include "hub/chest_board/pg_board.h"
#include "minigames/tank_brawl/brawl_fixture.h"
#include "playtest/pilots/tank_brawl.h"

namespace {

TEST_F(TankBrawlTest, ThePilotClearsEachArenaInTurnAndNextArenaPlaysOn) {
    Enter();
    for (const std::string arena : {"Arena0", "Arena1", "Arena2"}) {
        EXPECT_TRUE(Shown(arena));
        Playtest::Autoplay(*driver, 120);
        EXPECT_EQ(Match().BotCount, 0);
        EXPECT_TRUE(Shown("panelWin"));
        EXPECT_FALSE(Shown("panelLose"));
        driver->Click("btnContinue");
        driver->Wait(0.5f);
    }
    // The third win leads past the last arena, so the first must be back and the second hidden.
    EXPECT_TRUE(Shown("Arena0"));
    EXPECT_FALSE(Shown("Arena1"));
    EXPECT_EQ(Preferences::GetInt(kKeys), 3) << "a key for each won match, up to the most a player holds";
}

TEST_F(TankBrawlTest, ChargingTheStrongestLosesAndTheCrossLeadsToTheHub) {
    Enter();
    Playtest::TankBrawl::Lose(*driver);
    EXPECT_TRUE(Shown("panelLose"));
    EXPECT_FALSE(Shown("panelWin"));
    // The second argument is what is read when nothing is stored, so this holds if the loss has
    // written no count or left it at 2. A win from the same start stores 3.
    EXPECT_EQ(Preferences::GetInt(kKeys, 2), 2);
    driver->Click("btnCross");
    driver->Until("JandorScene", 10);
}

TEST_F(TankBrawlTest, TheCountdownTurnsRedAndGrowsThenTimeUpWinsAndTheChestsOpen) {
    Enter();
    EXPECT_EQ(Ui().timerText->GetText(), "35");
    driver->Tap(Playtest::Driver::At(0.5f, 0.3f));
    const Text& timer = *Ui().timerText;
    const float normal = timer.size;
    struct Case {
        float seconds;
        std::string shows;
        bool red, grown;
    };
    for (const Case& c : {Case{11.5f, "11", false, false}, {10.9f, "10", true, false}, {5.9f, "5", true, true}}) {
        // The extra 0.05 s is used up by the wait below, so the clock reads about 11.5, 10.9 and
        // 5.9. The label drops the fraction: 10.9 shows as 10, already red, and 5.9 as 5, red and
        // larger.
        Ui().timeRemaining = c.seconds + 0.05f;
        driver->Wait(0.05f);
        EXPECT_EQ(timer.GetText(), c.shows);
        EXPECT_EQ(timer.color == Palette("redLight"), c.red) << c.seconds;
        EXPECT_EQ(timer.size > normal, c.grown) << c.seconds;
    }
    RunOutOfTime();
    EXPECT_TRUE(Match().gameOver);
    EXPECT_TRUE(Shown("timeUpText"));
    EXPECT_FALSE(Shown("timerText"));
    driver->Until("btnPgBoard", 3);
    EXPECT_TRUE(Shown("panelWin"));
    driver->Click("btnPgBoard");
    driver->Until("crossBtn", 3);
    EXPECT_TRUE(FindComponent<PGBoard>());
    driver->Wait(1);
    driver->Click("crossBtn");
    driver->Wait(1);
    EXPECT_FALSE(FindComponent<PGBoard>());
    driver->Click("btnContinue");
    driver->Wait(0.5f);
    EXPECT_TRUE(Shown("Arena1")) << "the next match";
}

TEST_F(TankBrawlTest, TheLastKillEndsTheMatchWithTimeLeft) {
    Begin();
    for (Bot* bot : FindComponents<Bot>()) bot->damage(3);
    driver->Frame();
    EXPECT_TRUE(Match().gameOver);
    EXPECT_GT(Ui().timeRemaining, 30);
    driver->Wait(1.9f);
    // The panel must still be absent at 1.9 s and its button present within the next half second,
    // which pins the delay from both sides.
    EXPECT_FALSE(Shown("gameOverPanel")) << "the panel waits for the zoom and the shake";
    driver->Until("btnContinue", 0.5f);
}

TEST_F(TankBrawlTest, AWinByTimeHoldsWhenThePlayerIsDestroyedAfter) {
    Begin();
    RunOutOfTime();
    // Enough damage to wreck the tank, dealt after the clock has already decided the match.
    PlayerTank().takeDamage(6);
    driver->Wait(3);
    EXPECT_TRUE(Match().Won());
    EXPECT_TRUE(Shown("panelWin"));
    EXPECT_EQ(Preferences::GetInt(kKeys), 3);
}

TEST_F(TankBrawlTest, ADestroyedPlayerHasLostWhateverFollows) {
    Begin();
    PlayerTank().takeDamage(6);
    // Shortens the clock after the wreck. A clock still running would reach zero within this wait
    // and show the time-up text.
    RunOutOfTime();
    EXPECT_FALSE(Shown("timeUpText")) << "the wreck came first, and the clock stopped with it";
    EXPECT_TRUE(Shown("timerText"));
    driver->Wait(1.2f);
    EXPECT_FALSE(FindObject("Player")) << "the wreck is gone";
    // Kills after it would level the tank up, and its wreck's place may be rammed: nothing touches it any more.
    for (Bot* bot : FindComponents<Bot>()) bot->damage(3);
    driver->Wait(3);
    EXPECT_FALSE(Match().Won());
    EXPECT_TRUE(Shown("panelLose"));
    EXPECT_EQ(Preferences::GetInt(kKeys, 2), 2);
}

TEST_F(TankBrawlTest, LeavingDuringTheKeysFlightKeepsTheKey) {
    Begin({.preferences = R"({"puzzleGameUnlockedKeysAmount": 1})"});
    RunOutOfTime();
    driver->Wait(0.3f);
    // Leaves the scene 0.3 s after the win, so the key has to be stored without relying on the end
    // of its flight: 1 becomes 2.
    Scenes::Load(0);
    driver->Wait(1);
    EXPECT_EQ(Preferences::GetInt(kKeys), 2);
}

TEST_F(TankBrawlTest, AWreckIsCountedOnce) {
    Begin();
    Bot& rookie = BotNamed("Rookie");
    rookie.damage(3);
    rookie.damage(3);
    // A third hit, this time by ramming. If the wreck counted twice, the kill text would read 2
    // and the player would have reached level 2, since two kills make a level.
    Ram(PlayerTank(), rookie);
    EXPECT_EQ(Match().BotCount, Match().BotCountMax - 1);
    EXPECT_EQ(TextOf("txtKillCount"), "1");
    EXPECT_EQ(PlayerTank().CurrentLevel, 1);
}

TEST_F(TankBrawlTest, EverySecondKillLevelsThePlayerUpAndItGrows) {
    Begin();
    std::vector<int> levels;
    for (const char* name : {"Rookie", "Rascal", "Nipper", "Dozer"}) {
        BotNamed(name).damage(3);
        levels.push_back(PlayerTank().CurrentLevel);
        if (levels.size() == 2) {
            EXPECT_EQ(PlayerTank().Rigidbody().mass, 2);
        }
    }
    EXPECT_THAT(levels, testing::ElementsAre(1, 2, 2, 3));
    // The holder grows from 1 by 0.1 at level 2 and by 0.2 at level 3, which gives 1.3; the
    // tolerance absorbs float rounding.
    EXPECT_NEAR(FindObject("Player")->Require("playerHolder").LocalScale().x, 1.3f, 1e-4f) << "+0.1, then +0.2 more";
    EXPECT_EQ(FindObject("Player")->Require("levelText").Require<WorldText>().GetText(), "lv-3");
}

}  // namespace
