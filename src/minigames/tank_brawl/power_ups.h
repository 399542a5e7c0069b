#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace IdleShooter {

class playerControllerIdleShooter;

/// A pickup that boosts the player's tank, with any mix of effects.
class PowerUpManager : public Component {
public:
    bool x2Shoot = false;
    bool moveSpeedBoost = false;
    bool Health = false;
    bool RangeBoost = false;
    bool Shield = false;
    bool time = false;
    Ref<Object> visuals;
    Ref<Object> Particle;

    void Bind(Binder& settings) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Apply(playerControllerIdleShooter& tank) const;
};

/// Scatters the power-ups over the arena at the first frame.
class PowerUpSpawner : public Component {
public:
    std::vector<Ref<Object>> powerUpPoints;
    std::vector<std::string> powerUps;

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
};

}  // namespace IdleShooter
