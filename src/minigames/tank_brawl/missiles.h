#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace IdleShooter {

class Tank;

/// A shell that flies straight on and hurts the first tank of the side that it was fired at. Anything else solid
/// stops it, and one that meets nothing falls apart after a while.
class Missile : public Component {
public:
    float speed = 22;       ///< Units a second.
    float lifeTime = 1.2f;  ///< Seconds.
    int damage = 1;

    void Bind(Binder& settings) override;
    void OnFirstFrame() override { Self().Destroy(lifeTime); }
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual bool IsTarget(const Tank& tank) const = 0;
};

/// The player's shell: it hurts bots.
class PlayerBullet final : public Missile {
protected:
    bool IsTarget(const Tank& tank) const override;
};

/// A bot's shell: it hurts the player's tank, and passes the other bots.
class BotBullet final : public Missile {
protected:
    bool IsTarget(const Tank& tank) const override;
};

}  // namespace IdleShooter
