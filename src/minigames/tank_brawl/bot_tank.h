#pragma once

#include "engine/text/world_text.h"
#include "minigames/tank_brawl/tank_model.h"

namespace IdleShooter {

/// A bot tank: it wanders between the arena's waypoints and shoves whatever it meets.
class BotControllerIdleShooter : public Tank {
public:
    float speed = 3;
    bool moveActive = true;
    Ref<Body> playerRigidbody;  ///< The bot's own body.
    std::vector<Ref<Object>> waypoints;
    Vec3 destination{0};
    float stopDistance = 0.5f;
    float moveTimer = 4;  ///< Seconds.
    float stopTimer = 2;  ///< Seconds.
    bool reachedDestination = false;
    float healthBarTimer = 1;  ///< Seconds until the health bar hides.
    Ref<Object> playerObj;
    std::string paint;  ///< The bots' one colour on any model, so that none looks like the player's.

    Ref<MeshRenderer> botSkin;

    bool IsPlayer() const override { return false; }
    void Push(Tank& other, const Collider& hit) override;
    void TakeHit(int amount) override { damage(amount); }

    void damage(int amount);
    /// Fires at the player's tank when it comes near, at most once every few seconds. The brawl's tanks only ram, so
    /// nothing calls it.
    void AutoFire(float seconds);

    void Bind(Binder& settings) override;
    void OnCreate() override { playerRigidbody = Rigidbody(); }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void PickWaypoint();
    void Die();
    void ResetbotMat();
    void destroyBot();

    Ref<Object> levelBarObj, healthBarObj, healthbar, playerHolder, botDeadfx;
    Ref<WorldText> levelText;
    Ref<tankController> model;
    Task resetMat;
};

}  // namespace IdleShooter
