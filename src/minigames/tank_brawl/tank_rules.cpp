#include "minigames/tank_brawl/tank_rules.h"

#include <map>

#include "engine/core/random.h"

namespace IdleShooter {
namespace {

/// Rams of the player knock least; a bot's knock on the player is the hardest, so that a stronger tank is felt.
const std::map<Pusher, Knock> kKnocks = {
    {Pusher::PlayerOnBot, {.lift = 0.5f, .strength = 15}},
    {Pusher::BotOnPlayer, {.lift = 0.75f, .strength = 25}},
    {Pusher::BotOnTank, {.lift = 0.75f, .strength = 10}},
};

constexpr float kGrowthPerLevel = 0.1f;
/// Templates placed in list order before the rest are picked at random.
constexpr int kPowerUpsInOrder = 6;

}  // namespace

Knock KnockOf(Pusher pusher) {
    return kKnocks.at(pusher);
}

Engine::Vec3 BumpImpulse(Pusher pusher, Engine::Vec3 away, float pusherMass) {
    const Knock knock = KnockOf(pusher);
    return (away + Engine::Vec3(0, knock.lift, 0)) * knock.strength * pusherMass;
}

int PlayerRamDamage(int playerLevel, int botLevel) {
    return playerLevel >= botLevel ? playerLevel - botLevel + 1 : 0;
}

int BotRamDamage(int botLevel, int playerLevel) {
    return playerLevel < botLevel ? botLevel - playerLevel : 0;
}

int ArenaIndex(int stored, int arenaCount) {
    return stored >= arenaCount || stored < 0 ? 0 : stored;
}

float BotGrowth(int level) {
    return 1 + static_cast<float>(level - 1) * kGrowthPerLevel;
}

float PlayerGrowthAfterLevelUp(int newLevel) {
    return static_cast<float>(newLevel - 1) * kGrowthPerLevel;
}

std::vector<Placement> PlanPowerUps(int count, std::vector<int> order, int templateCount) {
    std::vector<Placement> plan;
    if (templateCount <= 0) return plan;
    const int n = static_cast<int>(order.size());
    for (int i = 0; i < n; ++i) std::swap(order[i], order[Engine::Random::Range(i, n)]);
    for (int k = 0; k < count && k < n; ++k) {
        const int pick = k < kPowerUpsInOrder && k < templateCount ? k : Engine::Random::Range(0, templateCount);
        plan.push_back({order[k], pick});
    }
    return plan;
}

}  // namespace IdleShooter
