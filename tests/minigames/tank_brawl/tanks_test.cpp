/*
 * Sets tanks, shells and pickups down at chosen places and checks what their meetings do to
 * health, shield, speed and position. Tests that need a quiet arena use Enter, since nothing
 * drives before the first touch, and those that need a running match use Begin. Tanks are stopped
 * before they are moved, so that old speed does not carry them off the spot. The numbers are
 * compared after a short wait, which gives the physics time to register the contact.
 */
#include <gmock/gmock.h>

#include "minigames/tank_brawl/brawl_fixture.h"
#include "minigames/tank_brawl/missiles.h"

namespace {

TEST_F(TankBrawlTest, ARamHurtsOnlyTheLowerLevelAndAShieldTakesTheHit) {
    struct Case {
        const char* bot;
        int shield;
        int botLoses, playerLoses, shieldLeft;
    };
    Begin();
    // A tank that ran over a pickup could gain health or a shield and upset the numbers below.
    for (const IdleShooter::PowerUpManager* pickup : FindComponents<IdleShooter::PowerUpManager>())
        pickup->Self().Destroy();
    Player& player = PlayerTank();
    for (const Case& c : {Case{"Rookie", 0, 1, 0, 0}, {"Boss", 0, 0, 2, 0}, {"Boss", 2, 0, 0, 1}}) {
        SCOPED_TRACE(c.bot + std::string(c.shield ? " on a shield" : ""));
        Bot& bot = BotNamed(c.bot);
        // The same player tank serves all three cases, so the damage and shield left by one must
        // be cleared before the next.
        player.health = player.maxhealth;
        player.Shield = 0;
        if (c.shield) player.AddShield(c.shield);
        const int botHealth = bot.health;
        // Taken before the ram, because the knock has already moved the bot by the time Ram
        // returns.
        const Vec3 before = bot.Self().Position();
        Ram(player, bot);
        EXPECT_EQ(botHealth - bot.health, c.botLoses);
        EXPECT_EQ(player.maxhealth - player.health, c.playerLoses);
        // The Boss's hit costs 2 health on a bare tank, but a shield of 2 absorbs it whole and
        // drops by one, to 1.
        EXPECT_EQ(player.Shield, c.shieldLeft);
        EXPECT_GT(glm::distance(bot.Self().Position(), before), 0.2f) << "the bot is knocked away";
        EXPECT_EQ(player.playerSkin->material == player.damageMat, c.playerLoses > 0) << "a hurt tank flashes";
        driver->Wait(1);
        EXPECT_EQ(player.playerSkin->material, player.defMat);
    }
}

TEST_F(TankBrawlTest, AShortDragWalksAndALongerOneRuns) {
    Begin();
    const Vec2 start = Playtest::Driver::At(0.5f, 0.4f);
    driver->Press(start);
    // Lengths are measured from where the finger went down, so the second move lies one unit past
    // the first. That unit is enough to raise the speed from 3 to 8.
    for (const auto& [length, speed] : {std::pair{10.0f, 3.0f}, {11.0f, 8.0f}}) {
        driver->Move(start + Vec2(0, length));
        EXPECT_EQ(PlayerTank().speed, speed) << length;
    }
    driver->Move(start + Vec2(0, 200), 1);
    driver->Release();
    EXPECT_GT(PlayerTank().Self().Position().z, -7) << "it drove forward, up the screen";
}

TEST_F(TankBrawlTest, TheSpawnerPlacesEverySortOfPowerUp) {
    Enter();
    const std::vector<IdleShooter::PowerUpManager*> pickups = FindComponents<IdleShooter::PowerUpManager>();
    // The count varies from 7 to 10, which is above the six sorts, so there is room for one of
    // each.
    EXPECT_THAT(pickups.size(), testing::AllOf(testing::Ge(7U), testing::Le(10U)));
    for (bool IdleShooter::PowerUpManager::*flag :
         {&IdleShooter::PowerUpManager::x2Shoot, &IdleShooter::PowerUpManager::moveSpeedBoost,
          &IdleShooter::PowerUpManager::Health, &IdleShooter::PowerUpManager::RangeBoost,
          &IdleShooter::PowerUpManager::Shield, &IdleShooter::PowerUpManager::time}) {
        EXPECT_TRUE(std::ranges::any_of(pickups, [&](const auto* pickup) { return pickup->*flag; }));
    }
}

TEST_F(TankBrawlTest, APowerUpBoostsOnceAndSaysSo) {
    struct Case {
        const char* powerUp;
        int healthBefore;
        const char* popUp;  // None when empty.
        std::function<void(const Player&)> check;
    };
    const std::vector<Case> cases = {
        {"health", 5, "Health++", [](const Player& p) { EXPECT_EQ(p.health, 6); }},
        {"health", 2, "", [](const Player& p) { EXPECT_EQ(p.health, 4); }},
        {"shield", 6, "Shield ON", [](const Player& p) { EXPECT_EQ(p.Shield, 2); }},
        {"speed", 6, "Speed++", [](const Player& p) { EXPECT_FLOAT_EQ(p.runSpeed, 8 * 1.35f); }},
        {"time", 6, "Time++", [](const Player&) { EXPECT_GT(Ui().timeRemaining, 30 + 9.5f); }},
    };
    Begin();
    Player& player = PlayerTank();
    Ui().timeRemaining = 30;
    const Vec3 clear{0, -0.8f, -12};  // No bot or other power-up comes near in the first seconds.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.powerUp) + " from " + std::to_string(c.healthBefore));
        player.health = c.healthBefore;
        Ui().timeRemaining = 30;
        const Ref<Object> pickup = SpawnAt("tank_brawl/power_ups/" + std::string(c.powerUp), clear);
        player.Rigidbody().Stop();
        // From the second case on, the tank still stands where the pickup has just appeared.
        // Moving it 8 away before any frame runs keeps the two from touching, and coming back then
        // counts as a fresh contact.
        player.Self().SetPosition(clear + Vec3(8, 0, 0));
        driver->Frame();
        player.Self().SetPosition(clear);
        driver->Wait(0.1f);
        c.check(player);
        const Object* pop = FindObject("pop_up");
        // With no message on the screen the text is taken as empty, which matches the case that
        // expects none.
        EXPECT_EQ(pop ? pop->Require<Text>().GetText() : "", c.popUp);
        // Outlasts the message, so the next case cannot find this one's text still on the screen.
        driver->Wait(1.6f);
        EXPECT_FALSE(pickup) << "the pickup is gone";
        EXPECT_FALSE(FindObject("pop_up")) << "and so is its message";
    }
}

}  // namespace

TEST_F(TankBrawlTest, ABotThatMeetsAnotherTankTurnsAwayAndTheirHullsDoNotPass) {
    Enter();
    Bot& rookie = BotNamed("Rookie");
    Bot& rascal = BotNamed("Rascal");
    // Without their ram zones, whose knock would part them first.
    for (const Bot* bot : {&rookie, &rascal}) bot->Self().Find("bumper")->Require<Collider>().SetEnabled(false);
    rascal.Rigidbody().Stop();
    rascal.Self().SetPosition(rookie.Self().Position() + Vec3(0, 0, 3.5f));
    // Far above the 3 that the checks allow, so a low value afterwards shows that the timers were
    // set anew.
    rookie.moveTimer = rookie.stopTimer = 100;
    // The speed is given by hand, because the bot does not drive itself yet.
    rookie.Rigidbody().SetVelocity(Vec3(0, 0, 6));
    driver->Wait(0.3f);
    // Before the first touch nothing drives, so only the meeting can have reset the timers.
    EXPECT_LE(rookie.moveTimer, 3);
    EXPECT_LE(rookie.stopTimer, 3);
    EXPECT_LT(rookie.Self().Position().z, rascal.Self().Position().z) << "the hulls did not pass through each other";
}

TEST_F(TankBrawlTest, ABotThatLandsOnThePlayersTankIsRammedOffIt) {
    Begin();
    Player& player = PlayerTank();
    Bot& rookie = BotNamed("Rookie");
    rookie.Rigidbody().Stop();
    rookie.Self().SetPosition(player.Self().Position() + Vec3(0.3f, 1.4f, 0.3f));
    driver->Wait(3);
    EXPECT_LT(rookie.health, rookie.maxhealth) << "a tank resting on another is inside its ram zone";
    const Vec3 apart = rookie.Self().Position() - player.Self().Position();
    // Height is left out of the distance, so a bot still perched on the tank does not pass for one
    // that has moved away.
    EXPECT_TRUE(rookie.dead || glm::length(Vec3(apart.x, 0, apart.z)) > 2) << "it is no longer on top";
}

TEST_F(TankBrawlTest, AShellHurtsOnlyTheSideItWasFiredAtAndAGunWaitsBetweenShots) {
    Enter();
    for (const IdleShooter::PowerUpManager* pickup : FindComponents<IdleShooter::PowerUpManager>())
        pickup->Self().Destroy();
    Player& player = PlayerTank();
    Bot& rookie = BotNamed("Rookie");
    Bot& rascal = BotNamed("Rascal");
    const Vec3 clear{0, -0.8f, -10};
    for (const IdleShooter::Tank* tank : std::initializer_list<const IdleShooter::Tank*>{&player, &rookie, &rascal})
        tank->Rigidbody().Stop();
    // The three stand in a line at x = 0, 3.5 and 7, so the rascal is the player's nearest target
    // and also blocks the way between the rookie and the player.
    player.Self().SetPosition(clear);
    rascal.Self().SetPosition(clear + Vec3(3.5f, 0, 0));  // In the way of the bot's shell, beside the player's.
    rookie.Self().SetPosition(clear + Vec3(7, 0, 0));
    driver->Frame();

    player.AutoFire(0.02f);
    // Comes with no frame in between, so the gun's delay has to hold this shot back and a single
    // shell is found.
    player.AutoFire(0.02f);
    EXPECT_EQ(FindComponents<IdleShooter::PlayerBullet>().size(), 1u) << "the second waits out the delay";
    driver->Wait(0.5f);
    EXPECT_EQ(rascal.maxhealth - rascal.health, 1) << "the nearest bot";
    EXPECT_EQ(rookie.health, rookie.maxhealth);
    EXPECT_TRUE(FindComponents<IdleShooter::PlayerBullet>().empty());

    rookie.AutoFire(0.02f);
    driver->Wait(0.6f);
    EXPECT_EQ(player.maxhealth - player.health, 1) << "a bot's shell passes the other bots";
    // Still the one point lost to the player's shell, so the rookie's shell took nothing from the
    // bot it passed.
    EXPECT_EQ(rascal.maxhealth - rascal.health, 1);
    EXPECT_EQ(rookie.health, rookie.maxhealth);
}
