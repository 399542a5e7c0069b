/*
 * Places the pickups at the start and gives the player's tank their boosts. A pickup's trigger
 * reaches the tank through the body of the collider that entered, switches itself off and then
 * runs Apply, where the effects are independent and one pickup may carry several. The spawner
 * leaves the pairing of points and templates to PlanPowerUps and only creates the objects.
 */
#include "minigames/tank_brawl/power_ups.h"

#include <numeric>

#include "minigames/tank_brawl/player_tank.h"
#include "minigames/tank_brawl/sound_manager_shooter.h"
#include "minigames/tank_brawl/tank_rules.h"
#include "minigames/tank_brawl/ui_manager.h"

namespace IdleShooter {
namespace {

constexpr float kFireRateBoost = 1.35f;
constexpr float kSpeedBoost = 1.35f;
constexpr int kHealthGain = 2;
constexpr float kRangeGain = 0.04f;
constexpr float kRangeParticleGain = 3;
constexpr int kShieldGain = 2;
constexpr float kTimeGain = 10;  ///< Seconds.
constexpr float kPickupSeconds = 1;

}  // namespace

void PowerUpManager::Bind(Binder& settings) {
    settings.Value("x2Shoot", x2Shoot);
    settings.Value("moveSpeedBoost", moveSpeedBoost);
    settings.Value("Health", Health);
    settings.Value("RangeBoost", RangeBoost);
    settings.Value("Shield", Shield);
    settings.Value("time", time);
    settings.Link("visuals", visuals);
    settings.Link("Particle", Particle);
}

void PowerUpManager::OnTriggerEnter(Collider& other) {
    // Only a box collects, so the tank's range collider, which is sized by a radius, does not pick
    // things up from afar.
    if (other.Shape() != ColliderShape::Box) return;
    const Body* body = other.AttachedBody();
    auto* tank = body ? body->Self().Get<playerControllerIdleShooter>() : nullptr;
    if (!tank || body->Self().tag != "Player") return;
    // The object lives on for kPickupSeconds to show its effect, so the collider goes at once;
    // otherwise another entry could apply the boost again.
    Self().Require<Collider>().SetEnabled(false);
    visuals->Hide();
    Particle->Show();
    Self().Destroy(kPickupSeconds);
    Apply(*tank);
}

void PowerUpManager::Apply(playerControllerIdleShooter& tank) const {
    if (x2Shoot) {
        tank.shootDelayMax /= kFireRateBoost;
        tank.powerUpPoper("Firerate++");
    }
    if (moveSpeedBoost) {
        // speed holds a copy of one of the other two until the next held frame, so it is scaled
        // with them. Repeated pickups multiply: a run speed of 8 becomes 10.8 and then 14.58.
        tank.runSpeed *= kSpeedBoost;
        tank.walkSpeed *= kSpeedBoost;
        tank.speed *= kSpeedBoost;
        tank.powerUpPoper("Speed++");
    }
    if (Health) {
        tank.health += kHealthGain;
        if (tank.health > tank.maxhealth) {
            tank.health = tank.maxhealth;
            tank.powerUpPoper("Health++");
        }
        tank.healthBarUpdate();
    }
    if (RangeBoost) {
        tank.GrowRange(kRangeGain, kRangeParticleGain);
        tank.powerUpPoper("Shoot Range++");
    }
    if (Shield) {
        tank.AddShield(kShieldGain);
        tank.powerUpPoper("Shield ON");
    }
    if (time) {
        if (UIManagerIdle::instance) UIManagerIdle::instance->timeRemaining += kTimeGain;
        tank.powerUpPoper("Time++");
    }
    SoundManagerShooter::Play(&SoundManagerShooter::powerUpSFX);
    tank.PlayPowerUpParticle();
}

void PowerUpSpawner::Bind(Binder& settings) {
    settings.Links("powerUpPoints", powerUpPoints);
    settings.Value("powerUps", powerUps);
}

void PowerUpSpawner::OnFirstFrame() {
    std::vector<int> order(powerUpPoints.size());
    // These are the indices of the points. PlanPowerUps shuffles its own copy and uses each entry
    // once at most, so no point gets two pickups.
    std::iota(order.begin(), order.end(), 0);
    // The upper bound is left out, so this asks for 7 to 10 pickups. With fewer points than that,
    // each point gets one.
    const int count = Random::Range(7, 11);
    for (const Placement& placement : PlanPowerUps(count, order, static_cast<int>(powerUps.size()))) {
        SpawnAt(powerUps[placement.powerUp], powerUpPoints[placement.point]->Position());
    }
}

}  // namespace IdleShooter
