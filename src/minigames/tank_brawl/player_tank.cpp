/*
 * Turns the player's drag into movement and carries the tank through hits, level-ups and its
 * wreck. The frame step only records input as a flag, a heading and a speed; the physics step
 * reads them and applies the forces while the match runs. Damage is taken by the shield first and
 * then by health, and the last of it leads to Die, which leaves the report of the loss to a
 * delayed destroyPlayer. OnFirstFrame makes the model whose skin, trail and size the other methods
 * change, so it has to run before them.
 */
#include "minigames/tank_brawl/player_tank.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/tank_brawl/bot_tank.h"
#include "minigames/tank_brawl/game_manager.h"
#include "minigames/tank_brawl/sound_manager_shooter.h"
#include "minigames/tank_brawl/ui_manager.h"

namespace IdleShooter {
namespace {

constexpr float kDriveBelow = -0.2f;  ///< The tank drives only this near the ground.
constexpr float kDrivePull = 4;       ///< Force for each unit of speed and of mass.
const Vec3 kAirPull{0, -20, -1};      ///< Off the ground, or at rest: down and a little back.
constexpr float kFlashSeconds = 0.25f;
constexpr float kWreckSeconds = 1;
constexpr float kPopUpSeconds = 1.5f;
constexpr float kPopUpRise = 160;  ///< Screen units.
constexpr float kLevelSink = 0.05f;

}  // namespace

// The share is held between 0.001 and 1, so the scale never reaches zero: 3 of 6 health gives 0.5,
// and -1 of 6 gives 0.001. Callers may therefore pass a negative health as it is.
void SetBarFill(Object& fill, float share) {
    Vec3 scale = fill.LocalScale();
    scale.x = std::max(Clamp01(share), 0.001f);
    fill.SetLocalScale(scale);
}

// Copies the camera's rotation instead of aiming at its position, so bars lie parallel to the
// screen wherever their tanks stand. Without a main camera the bar keeps its rotation.
void FaceMainCamera(Object& bar) {
    if (const auto camera = Camera::Main()) bar.SetRotation(camera->Self().Rotation());
}

void playerControllerIdleShooter::Bind(Binder& settings) {
    settings.Value("speed", speed);
    settings.Value("walkSpeed", walkSpeed);
    settings.Value("runSpeed", runSpeed);
    settings.Value("maxDragDistance", maxDragDistance);
    settings.Value("rotationSmoothing", rotationSmoothing);
    settings.Value("maxhealth", maxhealth);
    settings.Link("levelBarObj", levelBarObj);
    settings.Link("levelText", levelText);
    settings.Link("healthBarObj", healthBarObj);
    settings.Link("healthbar", healthbar);
    settings.Link("ShieldObj", ShieldObj);
    settings.Link("playerHolder", playerHolder);
    settings.Link("PlayerDeadfx", PlayerDeadfx);
    settings.Link("tankSMoke", tankSMoke);
    settings.Link("rangeParticle", rangeParticle);
    settings.Link("PowerUpParticle", PowerUpParticle);
    settings.Link("range", range);
    settings.Required("powerUpPop", powerUpPop);
    BindTank(settings);
}

void playerControllerIdleShooter::OnFirstFrame() {
    const GameManagerIdle& match = *GameManagerIdle::Instance;
    model = PutModel(*playerHolder, match.animalList.front());
    playerSkin = model->tankMeshMat;
    // Saved before a hit can swap the material, because ResetPlayerMat puts this one back after
    // the flash.
    defMat = playerSkin->material;
    // Set here again because the bound maxhealth may differ from the constructor's 6.
    health = maxhealth;
    levelText->SetText("lv-" + std::to_string(CurrentLevel));
    healthBarUpdate();
}

void playerControllerIdleShooter::OnFrame() {
    FaceMainCamera(*levelBarObj);
    FaceMainCamera(*healthBarObj);
    // The bars still turn on a wreck, but no input gets past this line, so move stays false once
    // Die has cleared it.
    if (dead) return;
    if (Input::PointerPressed()) {
        mouseStartPos = Input::PointerPosition();
        // The exchange clears the flag on the first press whether or not there is a UI, so
        // StartGame is called from here once at most.
        if (std::exchange(firstPress, false) && UIManagerIdle::instance) UIManagerIdle::instance->StartGame();
    }
    if (Input::PointerHeld()) {
        mouseCurrentPos = Input::PointerPosition();
        // Measured from where the press began, not from the last frame, so a pointer held still at
        // a distance keeps its heading and speed.
        const Vec2 drag = mouseCurrentPos - mouseStartPos;
        moveDirection = Vec3(drag, 0);
        currentDragDistance = glm::length(drag);
        speed = currentDragDistance > maxDragDistance ? runSpeed : walkSpeed;
        move = true;
        // Screen up becomes world forward: a drag of (3, 4) gives the heading (0.6, 0, 0.8).
        targetDirection = Normalized(Vec3(drag.x, 0, drag.y));
    }
    if (Input::PointerReleased()) {
        move = false;
        tankSMoke->Stop();
    }
}

void playerControllerIdleShooter::OnPhysicsStep() {
    const GameManagerIdle* match = GameManagerIdle::Instance.Get();
    if (!match || !match->Running()) return;
    Body& body = *rb;
    if (move && !dead && Self().Position().y < kDriveBelow) {
        if (!tankSMoke->IsPlaying()) tankSMoke->Play();
        model->SetTrail(true);
        // The force acts along the tank's own forward axis, so it drives where it faces while it
        // is still turning. Scaling by mass keeps the acceleration equal at every level: speed 3
        // gives 12, as a force of 12 at mass 1 and of 24 at mass 2.
        body.AddRelativeForce({0, 0, speed * kDrivePull * body.mass});
        // A zero direction has no rotation to look along, so the tank then keeps the one it has.
        if (targetDirection != kZero) {
            const Quat facing = LookRotation(targetDirection);
            // Each step covers a fixed share of the angle that is left. At 0.25, a turn of 90
            // degrees has 67.5 left after one step and about 50.6 after two.
            if (Self().Rotation() != facing) Self().SetRotation(Slerp(Self().Rotation(), facing, rotationSmoothing));
        }
        return;
    }
    model->SetTrail(false);
    body.AddRelativeForce(kAirPull);
}

// The knock does not depend on the damage, so a stronger bot is still pushed. Level 3 against
// level 1 costs the bot 3 points; level 2 against level 3 gives 0, and TakeHit is not called.
void playerControllerIdleShooter::Push(Tank& other, const Collider& hit) {
    if (other.IsPlayer() || other.dead) return;
    Knock(*this, hit, Pusher::PlayerOnBot);
    if (const int damage = PlayerRamDamage(CurrentLevel, other.CurrentLevel)) other.TakeHit(damage);
}

void playerControllerIdleShooter::takeDamage(int amount) {
    if (dead) return;
    if (Shield > 0) {
        // One shield point absorbs a whole hit, whatever its amount, and health stays untouched
        // even when the point is the last.
        if (--Shield == 0) ShieldObj->Hide();
        SoundManagerShooter::Play(&SoundManagerShooter::shieldDamage);
        return;
    }
    if (SoundManagerShooter::Instance) SoundManagerShooter::Instance->randomPlayerDamage();
    health -= amount;
    healthBarUpdate();
    model->SetSkin(damageMat);
    // Without this, the reset of an earlier hit would cut the new flash short. Two hits 0.1 s
    // apart show the damage skin for 0.35 s in all.
    resetMat.Stop();
    resetMat = After(kFlashSeconds, &playerControllerIdleShooter::ResetPlayerMat);
    if (health <= 0) Die();
}

void playerControllerIdleShooter::ResetPlayerMat() {
    model->SetSkin(defMat);
}

// Setting dead makes takeDamage return early, so later hits cannot start a second death. The
// object itself stays until destroyPlayer, which gives the effect time to show.
void playerControllerIdleShooter::Die() {
    SoundManagerShooter::Play(&SoundManagerShooter::botDieSFX);
    dead = true;
    move = false;
    healthBarObj->Hide();
    levelBarObj->Hide();
    Self().tag = "dead";
    model->visual->Hide();
    tankSMoke->Stop();
    // A wreck is no longer there to be rammed, hurt or picked up by anything.
    for (Collider* collider : Self().AllInChildren<Collider>()) {
        if (collider->IsTrigger()) collider->SetEnabled(false);
    }
    PlayerDeadfx->Show();
    After(kWreckSeconds, &playerControllerIdleShooter::destroyPlayer);
}

void playerControllerIdleShooter::destroyPlayer() {
    if (GameManagerIdle::Instance) GameManagerIdle::Instance->loose();
    Self().Destroy();
}

void playerControllerIdleShooter::levelUp() {
    if (dead) return;
    CurrentLevel++;
    // Mass also scales the knock that this tank gives in a ram, so a higher level pushes harder.
    rb->mass = static_cast<float>(CurrentLevel);
    Object& holder = *model->visual->Parent();
    // The growth is added to the present scale, so it builds up: level 2 adds 0.1 and level 3 adds
    // 0.2, which makes 0.3 over the starting size. The sink below adds up likewise, 0.05 and then
    // 0.10.
    const float growth = PlayerGrowthAfterLevelUp(CurrentLevel);
    holder.SetLocalScale(holder.LocalScale() + Vec3(growth));
    holder.SetLocalPosition(holder.LocalPosition() - Vec3(0, static_cast<float>(CurrentLevel - 1) * kLevelSink, 0));
    levelText->SetText("lv-" + std::to_string(CurrentLevel));
}

void playerControllerIdleShooter::healthBarUpdate() const {
    SetBarFill(*healthbar, static_cast<float>(health) / static_cast<float>(maxhealth));
}

void playerControllerIdleShooter::powerUpPoper(const std::string& text) const {
    if (!UIManagerIdle::instance) return;
    Object& pop = Spawn(powerUpPop, UIManagerIdle::instance->canvas.Get());
    pop.Require<Text>().SetText(text);
    Tweens::MoveY(pop, pop.Position().y + kPopUpRise, kPopUpSeconds);
    // The delay equals the length of the rise, so the message goes as the movement ends.
    pop.Destroy(kPopUpSeconds);
}

// Points add to those left: 1 left and 2 more absorb three further hits.
void playerControllerIdleShooter::AddShield(int points) {
    Shield += points;
    ShieldObj->Show();
}

void playerControllerIdleShooter::AutoFire(float seconds) {
    if (dead || (shootDelay -= seconds) > 0) return;
    const Vec3 here = Self().Position();
    const BotControllerIdleShooter* target = nullptr;
    float nearest = fireRange;
    for (const BotControllerIdleShooter* bot : FindComponents<BotControllerIdleShooter>()) {
        const float distance = glm::distance(bot->Self().Position(), here);
        if (!bot->dead && distance <= nearest) {
            target = bot;
            nearest = distance;
        }
    }
    if (!target) return;
    Fire(*target);
    shootDelay = shootDelayMax;
}

void playerControllerIdleShooter::GrowRange(float radius, float particleRadius) {
    range->SetRadius(range->Form().radius + radius);
    rangeParticle->settings.radius += particleRadius;
}

}  // namespace IdleShooter
