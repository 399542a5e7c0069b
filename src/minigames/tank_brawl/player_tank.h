#pragma once

#include "engine/effects/particle_system.h"
#include "engine/text/world_text.h"
#include "minigames/tank_brawl/tank_model.h"

namespace IdleShooter {

/// The player's tank: a drag steers it, and it rams bots of its own level or lower.
class playerControllerIdleShooter : public Tank {
public:
    playerControllerIdleShooter() { maxhealth = health = 6; }

    float speed = 6;
    float walkSpeed = 3;
    float runSpeed = 8;
    float maxDragDistance = 10;  ///< Screen units of drag beyond which the tank runs.
    float rotationSmoothing = 0.25f;
    Vec2 mouseStartPos{0}, mouseCurrentPos{0};
    Vec3 moveDirection{0}, targetDirection{0};
    float currentDragDistance = 0;
    bool move = false;
    Ref<Body> rb;
    int Shield = 0;
    float shootDelayMax = 0.5f;  ///< Seconds between shots; only a power-up changes it.

    Ref<MeshRenderer> playerSkin;

    bool IsPlayer() const override { return true; }
    void Push(Tank& other, const Collider& hit) override;
    void TakeHit(int amount) override { takeDamage(amount); }

    void takeDamage(int amount);
    void levelUp();
    void healthBarUpdate() const;
    /// A message that rises over the play area for a moment.
    void powerUpPoper(const std::string& text) const;
    /// A power-up's effects on the tank.
    void AddShield(int points);
    void GrowRange(float radius, float particleRadius);
    void PlayPowerUpParticle() const { PowerUpParticle->Play(); }
    /// Fires at the nearest bot within its gun's reach, at most once every `shootDelayMax`. The brawl's tanks
    /// only ram, so nothing calls it.
    void AutoFire(float seconds);

    void Bind(Binder& settings) override;
    void OnCreate() override { rb = Rigidbody(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void Die();
    void ResetPlayerMat();
    void destroyPlayer();

    Ref<Object> levelBarObj, healthBarObj, healthbar, ShieldObj, playerHolder, PlayerDeadfx;
    Ref<ParticleSystem> tankSMoke, rangeParticle, PowerUpParticle;
    Ref<WorldText> levelText;
    Ref<Collider> range;
    std::string powerUpPop;
    Ref<tankController> model;
    Task resetMat;
    bool firstPress = true;
};

/// Lays a bar's fill along its width, from the left.
void SetBarFill(Object& fill, float share);
/// Turns a bar to face the main camera.
void FaceMainCamera(Object& bar);

}  // namespace IdleShooter
