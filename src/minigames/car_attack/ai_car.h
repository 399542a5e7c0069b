#pragma once

#include <set>

#include "engine/effects/particle_system.h"
#include "engine/text/world_text.h"
#include "minigames/car_attack/match.h"
#include "voxel/voxel_collider.h"

namespace CarAttack {

inline constexpr int kHitVibration = 100;  ///< Milliseconds.

enum class CarType { Player, Enemy };

/// Any car of the match, the player's too. It eats cars of a lower level, and grows by each.
class AiCar : public Shardwork::Rammer {
public:
    static inline Event<> OnLevelFail;
    static inline Event<> OnPlayerLevelIncreased;

    CarType _carType = CarType::Enemy;
    std::string Name;
    float sizeIncreaseAmount = 0.1f;
    float sizeIncreaseDuration = 0.5f;  ///< Seconds.

    /// Grows by a level and in size. The player's level rises only once the car has its new size.
    void ScaleEffect();
    /// One of five names, none of which comes again until all have been handed out.
    static std::string GenerateRandomName();

    void Bind(Binder& settings) override;
    void OnCreate() override { CarAttackManager::Instance().standings.push_back(standing); }
    void OnFirstFrame() override { RaiseLevel(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& /*collision*/) override { PlayHitEffect(); }

private:
    bool IsPlayer() const { return _carType == CarType::Player; }
    void RaiseLevel();
    void PlayHitEffect() const;
    void Meet(AiCar& other);

    static inline std::set<std::string> usedNames;

    Ref<WorldText> levelText;
    Ref<ParticleSystem> _hitEffect;
    std::shared_ptr<Standing> standing = std::make_shared<Standing>();
};

/// Shows a rival as prey or as a threat, by the colour of its level and of a ring on the ground.
class ThreatMarker : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFrame() override;

private:
    Ref<AiCar> car;
    Ref<WorldText> levelText;
    Ref<Object> preyRing;
    Ref<Object> threatRing;
    Color preyColor;
    Color threatColor;
};

}  // namespace CarAttack
