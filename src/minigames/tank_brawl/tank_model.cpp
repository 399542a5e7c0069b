/*
 * Holds what the tanks of both sides share: dressing and aiming a model, putting it into its
 * holder, firing and ramming. A ram starts in TankBumper, which works out the two tanks and calls
 * the pusher's Push; Knock turns such a contact into an impulse.
 */
#include "minigames/tank_brawl/tank_model.h"

#include <nlohmann/json.hpp>

#include "minigames/tank_brawl/sound_manager_shooter.h"

namespace IdleShooter {
namespace {

constexpr float kMuzzleHeight = 1.45f;
constexpr float kMuzzleReach = 2;  ///< Ahead of the tank's middle, past its hull and its bumper's front.

}  // namespace

void tankController::Bind(Binder& settings) {
    settings.Link("tankMeshMat", tankMeshMat);
    settings.OptionalLink("trail", trail);
    settings.Link("visual", visual);
    settings.Link("weponTank", weponTank);
}

void tankController::OnFirstFrame() {
    lookObj = FindObject("Player");
}

void tankController::OnFrame() {
    // Every turret aims where the player's tank heads; once it is gone they hold still.
    if (lookObj && !lookObj->IsBeingDestroyed()) weponTank->SetRotation(lookObj->Rotation());
}

// Hull and turret have separate renderers, so both are set; otherwise a flash would colour half
// the tank.
void tankController::SetSkin(const MaterialPtr& material) const {
    tankMeshMat->material = material;
    weponTank->Require<MeshRenderer>().material = material;
}

Ref<tankController> Tank::PutModel(Object& holder, const std::string& model, const std::string& paint) {
    if (Object* placeholder = holder.Find("placeholder")) placeholder->Destroy();
    // Without paint the template is spawned as it stands. With paint, a small data object names
    // the template and hands the paint over under "with".
    Object& instance = paint.empty()
                           ? Spawn(model, &holder)
                           : Spawn(Data(Json{{"template", model}, {"with", {{"paint", paint}}}}, model), &holder);
    // The template's own placement is cleared, so the holder alone decides where the model stands,
    // which way it faces and how large it is.
    instance.SetLocalPosition(kZero);
    instance.SetLocalRotation(kNoRotation);
    instance.SetLocalScale(1);
    return instance.Require<tankController>();
}

void Tank::BindTank(Binder& settings) {
    damageMat = ReadMaterial(settings.Take("damageMat"));
    settings.Required("bullet", bullet);
}

void Tank::Fire(const Tank& target) const {
    Vec3 way = target.Self().Position() - Self().Position();
    // Height is dropped so that the shell is aimed level. For a tank at the origin and a target at
    // (3, 5, 4), the way is (0.6, 0, 0.8) and the shell appears at (1.2, 1.45, 1.6).
    way.y = 0;
    if (way == kZero) return;
    way = Normalized(way);
    SpawnAt(bullet, Self().Position() + Vec3(0, kMuzzleHeight, 0) + way * kMuzzleReach, LookRotation(way));
    if (SoundManagerShooter::Instance) SoundManagerShooter::Instance->randomShoot();
}

void TankBumper::OnTriggerEnter(Collider& other) {
    // Only another tank's solid box counts: bumpers meeting each other, floors and pickups do not.
    if (other.Shape() != ColliderShape::Box || other.IsTrigger()) return;
    Tank* pusher = Self().GetInParent<Tank>();
    Tank* target = TankOf(other);
    // A bumper can touch the hull of its own tank, so that pair is dropped. A dead target is not
    // filtered here; the player's Push tests for it.
    if (!pusher || !target || target == pusher || pusher->dead) return;
    pusher->Push(*target, other);
}

Tank* TankOf(const Collider& collider) {
    Body* body = collider.AttachedBody();
    return body ? body->Self().Get<Tank>() : nullptr;
}

void Knock(Tank& pusher, const Collider& hit, Pusher kind) {
    Body* body = hit.AttachedBody();
    if (!body) return;
    const Vec3 away = Normalized(hit.Self().Position() - pusher.Self().Position());
    // The way is a unit vector, so distance does not matter. A player of mass 2 ramming along x
    // gives (1, 0.5, 0) * 15 * 2 = (30, 15, 0); being an impulse, it moves a heavier target less.
    body->AddForce(BumpImpulse(kind, away, pusher.Rigidbody().mass), ForceMode::Impulse);
}

}  // namespace IdleShooter
