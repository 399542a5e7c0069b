/*
 * Drives one bot tank from its setup to its removal. OnFirstFrame sizes the tank by its level,
 * fits a random model and takes the match's waypoints; OnPhysicsStep then steers between them
 * while the match runs, and walls or other tanks send it elsewhere. Hits arrive through `damage`,
 * which flashes the skin, shows the health bar and, at zero health, calls Die. Die reports to the
 * GameManagerIdle and leaves a wreck that is removed after a short delay.
 */
#include "minigames/tank_brawl/bot_tank.h"

#include "minigames/tank_brawl/game_manager.h"
#include "minigames/tank_brawl/player_tank.h"
#include "minigames/tank_brawl/sound_manager_shooter.h"

namespace IdleShooter {
namespace {

constexpr float kDriveBelow = 0.1f;
constexpr float kDrivePull = 3;
const Vec3 kAirPull{0, -10, -1};
constexpr float kTurnRate = 100;  ///< Degrees a second.
constexpr int kHealth = 3;
constexpr float kSinkPerLevel = 0.05f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kHealthBarSeconds = 1;
constexpr float kWreckSeconds = 1;
constexpr float kStopSeconds = 2;
constexpr float kBumpedSeconds = 3;
constexpr float kShootDelay = 1.5f;  ///< Seconds between a bot's shots.

}  // namespace

void BotControllerIdleShooter::Bind(Binder& settings) {
    settings.Value("CurrentLevel", CurrentLevel);
    settings.Value("speed", speed);
    settings.Value("paint", paint);
    settings.Link("levelBarObj", levelBarObj);
    settings.Link("levelText", levelText);
    settings.Link("healthBarObj", healthBarObj);
    settings.Link("healthbar", healthbar);
    settings.Link("playerHolder", playerHolder);
    settings.Link("botDeadfx", botDeadfx);
    BindTank(settings);
}

void BotControllerIdleShooter::OnFirstFrame() {
    playerObj = FindWithTag("Player");
    levelText->SetText("lv-" + std::to_string(CurrentLevel));
    maxhealth = health = kHealth;
    Object& body = Self().Child(0);
    body.SetLocalScale(body.LocalScale() * BotGrowth(CurrentLevel));
    // Lowers the body by 0.05 for each level above the first: level 3 sits 0.1 lower.
    body.SetLocalPosition(body.LocalPosition() - Vec3(0, static_cast<float>(CurrentLevel - 1) * kSinkPerLevel, 0));
    playerRigidbody->mass = static_cast<float>(CurrentLevel);
    speed += static_cast<float>(Random::Range(-5, 10)) / 10;
    // Dereferenced without a test, so the match's manager has to exist before a bot's first frame.
    const GameManagerIdle& match = *GameManagerIdle::Instance;
    waypoints = match.waypoints;
    PickWaypoint();
    stopDistance = 0.5f;
    model = PutModel(*playerHolder, Random::Pick(match.animalList), paint);
    botSkin = model->tankMeshMat;
    // Remembered before any hit can swap the skin, so that ResetbotMat has the undamaged material
    // to return to.
    defMat = botSkin->material;
    healthBarObj->Hide();
}

void BotControllerIdleShooter::OnFrame() {
    FaceMainCamera(*levelBarObj);
    FaceMainCamera(*healthBarObj);
}

void BotControllerIdleShooter::OnPhysicsStep() {
    const GameManagerIdle* match = GameManagerIdle::Instance.Get();
    if (!match || !match->Running()) return;
    const float step = Time::FixedStep();
    // The timer runs down only while the bar is shown, and it stands still with everything else
    // here when the match is not running.
    if (healthBarObj->IsActiveSelf() && (healthBarTimer -= step) <= 0) healthBarObj->Hide();
    Body& body = *playerRigidbody;
    // A tank at a height of 0.1 or more counts as airborne: it gets the downward pull instead of
    // steering and thrust, and its timers wait.
    if (dead || !moveActive || Self().Position().y >= kDriveBelow) {
        if (model) model->SetTrail(false);
        body.AddRelativeForce(kAirPull);
        return;
    }
    model->SetTrail(true);
    Vec3 way = destination - Self().Position();
    // Dropping the height keeps the tank from pitching and makes the arrival test below a
    // horizontal distance.
    way.y = 0;
    // A zero vector has no direction to look in, so it is skipped. A step of 0.02 seconds turns
    // the tank by at most 2 degrees.
    if (way != kZero) Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(way), kTurnRate * step));
    // Multiplying by the mass cancels the weight that comes with the level: at speed 3 a bot of
    // mass 4 gets a force of 36, which is the same acceleration of 9 as at mass 1.
    body.AddRelativeForce({0, 0, speed * kDrivePull * body.mass});
    // Arriving does not cut the thrust; it only decides which of the two timers runs.
    reachedDestination = glm::length(way) <= stopDistance;
    if (!reachedDestination) {
        moveTimer -= step;
    } else {
        if (stopTimer <= 0) {
            PickWaypoint();
            stopTimer = kStopSeconds;
        }
        stopTimer -= step;
    }
    // This timer runs only on the way, so it expires when a waypoint takes too long to reach, and
    // a tank that is stuck gets another.
    if (moveTimer <= 0) {
        moveTimer = static_cast<float>(Random::Range(4, 7));
        stopTimer = 1;
        PickWaypoint();
    }
}

void BotControllerIdleShooter::OnCollisionEnter(const Collision& collision) {
    // The tag comes from the attached body first, because the collider that was touched may sit on
    // a child of the tank.
    const Body* body = collision.other.AttachedBody();
    const std::string& tag = body ? body->Self().tag : collision.other.Self().tag;
    if (tag != "Wall" && tag != "TankE") return;
    LogInfo("wall");
    PickWaypoint();
    // Both timers restart, so the new course gets its time before either of them picks again.
    moveTimer = kBumpedSeconds;
    stopTimer = kBumpedSeconds;
}

void BotControllerIdleShooter::Push(Tank& other, const Collider& hit) {
    if (other.dead) return;
    // Bots only shove each other; damage is considered for the player's tank alone, and a result
    // of 0 deals none.
    if (!other.IsPlayer()) return Knock(*this, hit, Pusher::BotOnTank);
    Knock(*this, hit, Pusher::BotOnPlayer);
    if (const int damage = BotRamDamage(CurrentLevel, other.CurrentLevel)) other.TakeHit(damage);
}

void BotControllerIdleShooter::damage(int amount) {
    // A wreck is hit no more, so it is counted once.
    if (dead) return;
    if (SoundManagerShooter::Instance) SoundManagerShooter::Instance->randomenemyDamage();
    health -= amount;
    healthBarObj->Show();
    // The division is done in floats: one point off 3 leaves the bar at two thirds.
    SetBarFill(*healthbar, static_cast<float>(health) / static_cast<float>(maxhealth));
    healthBarTimer = kHealthBarSeconds;
    model->SetSkin(damageMat);
    // Without this, a second hit within the 0.1 seconds would have its flash cut short by the
    // first hit's reset.
    resetMat.Stop();
    resetMat = After(kFlashSeconds, &BotControllerIdleShooter::ResetbotMat);
    // Comes last, so that Die hides the health bar that was just shown.
    if (health <= 0) Die();
}

void BotControllerIdleShooter::ResetbotMat() {
    model->SetSkin(defMat);
}

void BotControllerIdleShooter::AutoFire(float seconds) {
    // The delay keeps falling while the player is out of range and restarts only after a shot, so
    // a bot that has waited fires as soon as the player comes near.
    if (dead || !playerObj || (shootDelay -= seconds) > 0) return;
    const auto* player = playerObj->Get<Tank>();
    if (!player || player->dead || glm::distance(player->Self().Position(), Self().Position()) > fireRange) return;
    Fire(*player);
    shootDelay = kShootDelay;
}

void BotControllerIdleShooter::Die() {
    // Set before anything else, as `damage` and Push both test it.
    dead = true;
    moveActive = false;
    // Its hull and its bumper go, so the wreck is neither rammed again nor rams; it stays where it burns.
    for (Collider* collider : Self().AllInChildren<Collider>()) collider->SetEnabled(false);
    // OnPhysicsStep still adds its pull to a dead tank, and with the colliders off nothing would
    // hold it up; a kinematic body ignores forces.
    playerRigidbody->SetKinematic(true);
    if (GameManagerIdle::Instance) GameManagerIdle::Instance->BotDestroyed();
    healthBarObj->Hide();
    levelBarObj->Hide();
    Self().tag = "dead";
    model->visual->Hide();
    SoundManagerShooter::Play(&SoundManagerShooter::botDieSFX);
    botDeadfx->Show();
    After(kWreckSeconds, &BotControllerIdleShooter::destroyBot);
}

void BotControllerIdleShooter::destroyBot() {
    Self().Destroy();
}

void BotControllerIdleShooter::PickWaypoint() {
    // With no waypoints the old destination stays. The pick is random and may repeat the current
    // one.
    if (!waypoints.empty()) destination = Random::Pick(waypoints)->Position();
}

}  // namespace IdleShooter
