#pragma once

#include <vector>

#include "engine/math/math.h"

/// The numbers of the brawl that do not depend on the scene: who hurts whom, how hard a bump knocks, how fast a drag
/// drives and which arena comes next.
namespace IdleShooter {

enum class Pusher { PlayerOnBot, BotOnPlayer, BotOnTank };

/// A bump's knock: the unit way from the pusher, lifted, times this strength and the pusher's mass.
struct Knock {
    float lift = 0;
    float strength = 0;
};

Knock KnockOf(Pusher pusher);
Engine::Vec3 BumpImpulse(Pusher pusher, Engine::Vec3 away, float pusherMass);

/// What a player's ram costs a bot: nothing against a higher level, one more point for every level of lead.
int PlayerRamDamage(int playerLevel, int botLevel);
/// What a bot's ram costs the player: only a higher level hurts, by its lead.
int BotRamDamage(int botLevel, int playerLevel);

/// The arena of this match, given the stored counter; counts past the last arena start again.
int ArenaIndex(int stored, int arenaCount);

/// The size of a tank's body at a level: a bot's is set once, the player's adds up over its level-ups.
float BotGrowth(int level);
float PlayerGrowthAfterLevelUp(int newLevel);

/// Which power-up template each spawn point gets: the first six in list order, then random picks. `order` is the
/// shuffled list of spawn points; the answer pairs a point with a template index.
struct Placement {
    int point = 0;
    int powerUp = 0;
};
std::vector<Placement> PlanPowerUps(int count, std::vector<int> order, int templateCount);

}  // namespace IdleShooter
