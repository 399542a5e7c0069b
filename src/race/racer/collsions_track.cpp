// What each thing on the track does to the racer that touches it.

#include "engine/physics/collider.h"
#include "frame/behaviours/wall_power.h"
#include "hub/ui_manager.h"
#include "race/gm.h"
#include "race/racer/collsions.h"

namespace {

// Stages lost.
constexpr int kObstacleCost = 2;
constexpr int kBrickCost = 13;
constexpr int kGateCost = 40;

constexpr float kSpringBoost = 0.8f;  // World units a second, for a second.
constexpr float kSpringJumpPower = 3.8f;
// Only x is replaced on landing: a racer that stands at local x 0.8 comes down at (0.8, 1.64, 0).
const Vec3 kRacerRest{0, 1.64f, 0};
constexpr float kSliderAcceleration = 0.5f;

/// Sends a light thing spinning away by `offset`.
void KnockAway(Collider& thing, Vec3 offset, float seconds) {
    Object& object = thing.Self();
    // The delay must outlast the move; the callers ask for 1.5 seconds and 1 second.
    object.Destroy(2);
    thing.SetEnabled(false);
    if (auto* spinner = object.Get<MySDK::SimpleRotator>()) spinner->SetEnabled(true);
    Tweens::Move(object, object.Position() + offset, seconds);
}

}  // namespace

void Collsions::HitPart(Collider& part) {
    // Both racers may touch it in the frame before it is gone.
    if (part.Self().IsBeingDestroyed()) return;
    // Read by assemble() when UpgradeSystem() runs below: true makes a new part fly in, false
    // would show it at once.
    assembling = true;
    CollectableIncrease = 1;
    FirstCollsion = true;
    GainPart();
    PlusPop(1);
    Feel(Haptic::Soft);
    if (player->IsHuman()) Hear(Random::Range(0, 2) == 0 ? &SoundManager::NutsSfx : &SoundManager::BoltsSfx);
    UpgradeSystem();
    part.Self().Destroy();
}

void Collsions::HitCoin(Collider& coin) {
    Feel(Haptic::Soft);
    if (player->IsHuman()) UIManager::Instance().IncreasePoints(1);
    Hear(&SoundManager::CashCollectSFX);
    coin.Self().Child(0).Show();
    coin.Self().Child(1).Hide();
    // The coin lives on for a second so that child 0 can be seen, and without this it could pay
    // again in that time.
    coin.SetEnabled(false);
    coin.Self().Destroy(1);
}

void Collsions::HitSpike(Collider& /*spike*/) {
    Feel(Haptic::Warning);
    assembling = false;
    LastPartwiseDestroy();
    MinusPop(2);
    Crash(1);
    Hear(&SoundManager::SpikeSfx);
}

void Collsions::HitObstacle(Collider& /*obstacle*/) {
    Feel(Haptic::Warning);
    assembling = false;
    LastPartwiseDestroy();
    Crash(kObstacleCost);
    Hear(&SoundManager::SpikeSfx);
}

void Collsions::HitGate(Collider& /*gate*/) {
    assembling = false;
    Vorlan::HapticController::PlayHaptic(Haptic::Warning);
    LastPartwiseDestroy();
    Crash(kGateCost);
    Hear(&SoundManager::SpikeSfx);
}

void Collsions::HitBrick(Collider& brick) {
    assembling = false;
    // An odd count, such as 7, lies between rungs and loses a stage before the brick's own cost;
    // an even one, such as 6, goes straight on.
    if (player->Collectable % 2 != 0) {
        Feel(Haptic::Warning);
        LoseStage();
        LastPartwiseDestroy();
        UpgradeSystem();
    }
    Feel(Haptic::Medium);
    Hear(&SoundManager::SmashSFX);
    // Slow motion changes time for the whole game, so a brick hit by the bot must not start it.
    if (player->IsHuman()) Start(SlowmoEffect());
    brick.Self().Hide();
    SpawnAt(player->ShatterParts, player->Target->Position());
    LastPartwiseDestroy();
    Crash(kBrickCost);
}

void Collsions::HitPlusWall(Collider& wall) {
    assembling = true;
    FirstCollsion = true;
    const int value = wall.Self().Require<wallPower>().wallPowerValue;
    PlusPop(value);
    // One upgrade per part, because rungs hold changes and not full states. A leap from 4 to 8
    // would miss rung 6, the one that sets the skates to CurrentState::None, and ShowSkates()
    // would show them again at the next upgrade.
    for (int part = 0; part < value; ++part) {
        GainPart();
        UpgradeSystem();
    }
    Feel(Haptic::Soft);
    Hear(&SoundManager::PlusWallSFX);
}

void Collsions::HitMinusWall(Collider& wall) {
    assembling = false;
    Feel(Haptic::Medium);
    Hear(&SoundManager::MinusWallSFX);
    const int value = wall.Self().Require<wallPower>().wallPowerValue;
    MinusPop(value);
    // A negative value costs half its size in stages: -10 runs 5 times. The division drops the
    // remainder, so -5 runs twice, and a value above -2 does not run at all.
    for (int stage = 0; stage < value / -2; ++stage) {
        LoseStage();
        LastPartwiseDestroy();
        UpgradeSystem();
    }
}

void Collsions::HitSpring(Collider& spring) {
    // Back on when the coil has stretched and shrunk, 0.4 seconds later; until then the spring
    // answers no racer.
    spring.SetEnabled(false);
    Hear(&SoundManager::SpringSFX);
    Object& coil = spring.Self().Child(0);
    const Vec3 scale = coil.LocalScale();
    Tweens::Sequence(spring)
        .Append(Tweens::Scale(coil, {scale.x, 1.9f, scale.z}, 0.3f))
        .Append(Tweens::Scale(coil, {scale.x, 0.21f, scale.z}, 0.1f))
        .OnComplete(&spring, [&spring] { spring.SetEnabled(true); });

    Start(p->m_FollowerType == FollowerType::Straight ? SpeedStright() : Speed());
    // A racer that has moved over for another keeps its side of the road.
    Object& racer = p->Self().Child(0);
    Tweens::JumpLocal(racer, kRacerRest + kRight * racer.LocalPosition().x, kSpringJumpPower, 1, 1).Ease(Ease::Linear);
}

void Collsions::HitCone(Collider& cone) {
    Hear(&SoundManager::Conefx);
    KnockAway(cone, {Random::Range(1, 6), 1, Random::Range(0, 5)}, 1.5f);
}

void Collsions::HitBall(Collider& ball) {
    Vorlan::HapticController::PlayHaptic(Haptic::Soft);
    SoundManager::Play(ball.Self().tag == "Dumble" ? &SoundManager::BowlingBallfx : &SoundManager::Ballfx);
    KnockAway(ball, {Random::Range(1, 3), 1, -Random::Range(0, 3)}, 1);
}

void Collsions::HitSliderStart(Collider& /*slider*/) {
    player->PlayerCharAnim->SetBool("Run", false);
    player->PlayerCharAnim->SetBool("slide", true);
    Feel(Haptic::Medium);
    Hear(&SoundManager::SliderSFX);
    p->IncreazseMultiplier = kSliderAcceleration;
    p->MaxSpeed = player->BikeMaxSpeed;
}

void Collsions::HitSliderEnd(Collider& /*slider*/) {
    player->PlayerCharAnim->SetBool("slide", false);
    player->PlayerCharAnim->SetBool("Run", true);
    p->IncreazseMultiplier = kSliderAcceleration;
    p->MaxSpeed = 1;
    // The sound manager is shared, so the bot leaving its slider must not cut off the player's
    // sound.
    if (player->IsHuman()) SoundManager::SharedManager()->StopSFX();
}

Routine Collsions::Speed() {
    Shadow->Hide();
    player->PlayerCharAnim->speed = 0;
    // Added and later subtracted, not saved and restored, so that a speed change during the second
    // is kept: 5 becomes 5.8, and if it grows to 6.1 it ends at 5.3.
    p->speed += kSpringBoost;
    co_await Seconds(1);
    Shadow->SetActive(!GM::Instance().Fly);
    p->speed -= kSpringBoost;
    player->PlayerCharAnim->speed = 1;
}

Routine Collsions::SpeedStright() {
    p->SetUnderPhysics(false);
    co_await Speed();
    // Asked after the wait, since the human may cross the line during the boost; physics then
    // stays off.
    p->SetUnderPhysics(!GM::Instance().FinishLineReached);
}

Routine Collsions::SlowmoEffect() {
    Time::SetSlowMotion(0.3f);
    co_await Seconds(0.5f);
    Time::SetSlowMotion(1);
}
