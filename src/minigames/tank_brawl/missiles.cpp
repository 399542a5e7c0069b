/*
 * Moves shells forward in fixed steps and settles what they touch, with the two subclasses
 * deciding which side each one hurts.
 */
#include "minigames/tank_brawl/missiles.h"

#include "minigames/tank_brawl/tank_model.h"

namespace IdleShooter {

void Missile::Bind(Binder& settings) {
    settings.Value("speed", speed);
    settings.Value("lifeTime", lifeTime);
    settings.Value("damage", damage);
}

void Missile::OnPhysicsStep() {
    Self().SetPosition(Self().Position() + Self().Forward() * speed * Time::FixedStep());
}

void Missile::OnTriggerEnter(Collider& other) {
    // Ram zones, pickups and other shells are triggers: it flies through them.
    if (other.IsTrigger() || Self().IsBeingDestroyed()) return;
    if (Tank* tank = TankOf(other)) {
        // Leaves without destroying the shell, so it flies on through its own side.
        if (!IsTarget(*tank)) return;
        // A wreck of the target side takes no damage but still stops the shell.
        if (!tank->dead) tank->TakeHit(damage);
    }
    Self().Destroy();
}

bool PlayerBullet::IsTarget(const Tank& tank) const {
    return !tank.IsPlayer();
}

bool BotBullet::IsTarget(const Tank& tank) const {
    return tank.IsPlayer();
}

}  // namespace IdleShooter
