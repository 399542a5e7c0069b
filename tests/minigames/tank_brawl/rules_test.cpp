/*
 * Checks the tank game's arithmetic for ramming, knocks, arena order and power-up placement by
 * calling its functions directly, with no scene running.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "minigames/tank_brawl/tank_rules.h"

namespace {

using namespace Engine;
using namespace IdleShooter;

TEST(TankBrawlRules, OnlyALevelLeadHurtsAndEqualLevelsFavourThePlayer) {
    struct Case {
        int player, bot, botLoses, playerLoses;
    };
    // A bot loses the player's lead plus one, so 4 on 2 costs it 3 and equal levels cost it 1. The
    // player loses the plain lead, so 3 on 1 costs 2 and equal levels cost nothing.
    for (const Case& c : {Case{1, 1, 1, 0}, {2, 1, 2, 0}, {4, 2, 3, 0}, {1, 3, 0, 2}, {2, 3, 0, 1}, {1, 2, 0, 1}}) {
        EXPECT_EQ(PlayerRamDamage(c.player, c.bot), c.botLoses) << c.player << " on " << c.bot;
        EXPECT_EQ(BotRamDamage(c.bot, c.player), c.playerLoses) << c.bot << " on " << c.player;
    }
}

TEST(TankBrawlRules, AKnockIsLiftedAndGrowsWithThePushersMass) {
    const Vec3 east{1, 0, 0};
    EXPECT_EQ(BumpImpulse(Pusher::PlayerOnBot, east, 1), Vec3(15, 7.5f, 0));
    // Three times the mass gives three times the push and the lift: 15 and 7.5 become 45 and 22.5.
    EXPECT_EQ(BumpImpulse(Pusher::PlayerOnBot, east, 3), Vec3(45, 22.5f, 0));
    EXPECT_EQ(BumpImpulse(Pusher::BotOnPlayer, east, 2), Vec3(50, 37.5f, 0));
    EXPECT_EQ(BumpImpulse(Pusher::BotOnTank, east, 1), Vec3(10, 7.5f, 0));
}

TEST(TankBrawlRules, ArenasComeInTurnAndABadCounterStartsAgain) {
    std::vector<int> shown;
    int stored = 0;
    for (int match = 0; match < 4; ++match) {
        shown.push_back(ArenaIndex(stored, 3));
        stored = shown.back() + 1;
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 0));
    // An index past the end goes back to 0 and does not wrap, as 7 % 3 would give 1.
    EXPECT_EQ(ArenaIndex(7, 3), 0);
    EXPECT_EQ(ArenaIndex(-2, 3), 0);
}

TEST(TankBrawlRules, TheFirstSixPowerUpsComeInListOrderOnDistinctPoints) {
    Random::Seed(5);
    for (const int count : {7, 10}) {
        const std::vector<Placement> plan = PlanPowerUps(count, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6);
        ASSERT_EQ(plan.size(), static_cast<std::size_t>(count));
        std::set<int> points;
        for (std::size_t k = 0; k < plan.size(); ++k) {
            if (k < 6) {
                EXPECT_EQ(plan[k].powerUp, static_cast<int>(k));
            }
            EXPECT_THAT(plan[k].powerUp, testing::AllOf(testing::Ge(0), testing::Lt(6)));
            // The set drops repeated points, so its size equals the plan's only if no two
            // power-ups share one.
            points.insert(plan[k].point);
        }
        EXPECT_EQ(points.size(), plan.size());
    }
    EXPECT_EQ(PlanPowerUps(10, {0, 1, 2}, 6).size(), 3U) << "never more than the points";
}

}  // namespace
