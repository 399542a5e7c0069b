#pragma once

#include "engine/effects/ribbons.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/tank_brawl/tank_rules.h"

namespace IdleShooter {

/// A tank model: a hull and a turret that wear one material, tread marks, and a turret that follows the player's
/// heading.
class tankController : public Component {
public:
    Ref<MeshRenderer> tankMeshMat;  ///< The hull: its material is the model's skin.
    Ref<Trail> trail;
    Ref<Object> visual;
    Ref<Object> weponTank;
    Ref<Object> lookObj;

    /// Dresses the hull and the turret in `material`.
    void SetSkin(const MaterialPtr& material) const;
    void SetTrail(bool on) const {
        if (trail) trail->emitting = on;
    }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// What the player's tank and the bots share: a level that is also the mass, health, a skin that flashes when hit,
/// a gun, and a death that comes once.
class Tank : public Component {
public:
    int CurrentLevel = 1;
    int maxhealth = 3;
    int health = 3;
    bool dead = false;
    MaterialPtr defMat;     ///< The skin's own material.
    MaterialPtr damageMat;  ///< Shown for a moment when it is hit.

    virtual bool IsPlayer() const = 0;
    /// The pusher's side of a bump. `hit` is the box that the pusher's bumper touched.
    virtual void Push(Tank& other, const Collider& hit) = 0;
    /// What a ram or a shell of the other side costs it.
    virtual void TakeHit(int amount) = 0;
    Body& Rigidbody() const { return Self().Require<Body>(); }

protected:
    /// Swaps the placeholder under `holder` for a model of this template, in `paint` if one is given.
    static Ref<tankController> PutModel(Object& holder, const std::string& model, const std::string& paint = "");
    /// Reads what both sides set alike: the flash and the shell.
    void BindTank(Binder& settings);
    /// Sends a shell of its side at `target` from just ahead of its turret.
    void Fire(const Tank& target) const;

    std::string bullet;    ///< The template of its shells.
    float fireRange = 9;   ///< How far its gun reaches.
    float shootDelay = 0;  ///< Seconds until its gun may fire again.
};

/// The ram zone just around a tank's hull. It tells its tank of every other tank's hull that it meets.
class TankBumper : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The body of a tank that a collider belongs to, if it is one.
Tank* TankOf(const Collider& collider);

/// The way from the pusher to what it hit, lifted and scaled into a knock.
void Knock(Tank& pusher, const Collider& hit, Pusher kind);

}  // namespace IdleShooter
