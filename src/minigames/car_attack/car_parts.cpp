/*
 * Breaks a car into its parts, throws them into the air and then draws an enemy's parts to a
 * target. The parts are gathered on the first frame, and DoJumpAndDestroy launches them, either
 * when another car eats this one or, for the player, when the level fails. From then on OnFrame
 * moves them, once the pull has begun and until the object is destroyed.
 */
#include "minigames/car_attack/car_parts.h"

#include "engine/physics/physics.h"
#include "minigames/car_attack/ai_car.h"
#include "minigames/car_attack/sound_manager_car_attack.h"

namespace CarAttack {
namespace {

constexpr float kSecondsInTheAir = 3;
// Must stay below the time in the air: 3 - 2 leaves one second of pull, in which a part covers
// about 50 units.
constexpr float kSecondsBeforePull = 2;
constexpr float kPullSpeed = 50;  ///< Units a second.
constexpr float kBlastRadius = 500;
constexpr float kExplosionScale = 2.2f;

struct Span {
    float least, most;

    float Draw() const { return Random::Range(least, most); }
};

constexpr Span kBlastForce{500, 800};
constexpr Span kUpwardImpulse{30, 40};
constexpr Span kSpin{50, 100};  ///< Radians a second.

void Launch(Object& part, Vec3 explosionPosition) {
    part.layer = kDebrisLayer;
    auto& body = part.Add<Body>();
    body.AddExplosionForce(kBlastForce.Draw(), explosionPosition, kBlastRadius);
    part.Add<Collider>().SetMesh(nullptr, true);
    // Raised for each part, so a listener hears it as often as the car has parts.
    CarParts::CarDestroyedEvent.Raise();
    body.AddForce(kUp * kUpwardImpulse.Draw(), ForceMode::Impulse);
    const Vec3 axis = Random::InsideUnitSphere();
    body.SetAngularVelocity(axis * kSpin.Draw());
}

}  // namespace

void CarParts::DoJumpAndDestroy(Vec3 explosionPosition) {
    // A car breaks only once, even if it is hit again while its parts are still flying.
    if (std::exchange(broken, true)) return;
    SoundManagerCarAttack::Instance().PlayRandomCarHitSound();
    // The explosion grows with the car: at a scale of 1.5 its size is 3.3.
    PlayEffect("effects/explosion", _carObj->Position() + kUp, _carObj->WorldScale().x * kExplosionScale);
    Self().Destroy(kSecondsInTheAir);
    _carObj->SetParent(nullptr);
    for (const auto& part : _parts) Launch(*part, explosionPosition);
    After(kSecondsBeforePull, &CarParts::DelayBoolTrue);
}

void CarParts::DestroyParts() {
    // The list is emptied before the parts are destroyed, so neither OnFrame nor a second call can
    // reach a part that is gone.
    for (const auto& part : std::exchange(_parts, {})) part->Destroy();
}

void CarParts::Bind(Binder& settings) {
    settings.Choice("carType", carType, {{"Enemy", CarType::Enemy}, {"Player", CarType::Player}});
    settings.Link("_carObj", _carObj);
    settings.OptionalLink("_target", _target);
}

void CarParts::OnFirstFrame() {
    _parts.assign(_carObj->Children().begin(), _carObj->Children().end());
    AiCar::OnLevelFail.Subscribe(this, &CarParts::AddForceToPlayer);
}

void CarParts::OnFrame() {
    if (!move || carType != CarType::Enemy || !_target) return;
    for (const auto& part : _parts) {
        // The step follows the frame time, 1 unit for a frame of 0.02 seconds, and a part stops at
        // the target instead of passing it.
        part->SetPosition(MoveTowards(part->Position(), _target->Position(), kPullSpeed * Time::Delta()));
    }
}

void CarParts::AddForceToPlayer() {
    // Each car's parts subscribe to the failure, so the check keeps the rivals whole.
    if (carType == CarType::Player) DoJumpAndDestroy(kUp);
}

}  // namespace CarAttack
