#include "minigames/tank_brawl/tank_model.h"

#include <fmt/format.h>

namespace IdleShooter {

void tankController::Bind(Binder& settings) {
    settings.Link("tankMeshMat", tankMeshMat);
    settings.OptionalLink("trail", trail);
    settings.Link("visual", visual);
    settings.Link("weponTank", weponTank);
}

void tankController::OnFirstFrame() {
    lookObj = FindObject("Player");
    for (MeshRenderer* renderer : Self().AllInChildren<MeshRenderer>())
        skins.emplace_back(*renderer, renderer->material);
}

void tankController::OnFrame() {
    // Every turret aims where the player's tank heads; once it is gone they hold still.
    if (lookObj && !lookObj->IsBeingDestroyed()) weponTank->SetRotation(lookObj->Rotation());
}

void tankController::Flash(const MaterialPtr& flash, float seconds) {
    if (!flash) return;
    for (auto& [renderer, own] : skins) {
        if (renderer) renderer->material = flash;
    }
    CancelDelayedCalls();
    After(seconds, [this] {
        for (auto& [renderer, own] : skins) {
            if (renderer) renderer->material = own;
        }
    });
}

Ref<tankController> Tank::PutModel(Object& holder, const std::string& model, const std::string& paint) {
    if (Object* placeholder = holder.Find("placeholder")) placeholder->Destroy();
    Object& instance =
        paint.empty()
            ? Spawn(model, &holder)
            : Spawn(Data::Parse(fmt::format(R"({{"template": "{}", "with": {{"paint": "{}"}}}})", model, paint)),
                    &holder);
    instance.SetLocalPosition(kZero);
    instance.SetLocalRotation(kNoRotation);
    instance.SetLocalScale(1);
    return instance.Require<tankController>();
}

MaterialPtr Tank::ReadFlash(Binder& settings) {
    const Data flash = settings.Take("damageMat");
    return flash ? ReadMaterial(flash) : nullptr;
}

void TankBumper::OnTriggerEnter(Collider& other) {
    // Only another tank's solid box counts: bumpers meeting each other, floors and pickups do not.
    if (other.Shape() != ColliderShape::Box || other.IsTrigger()) return;
    Tank* pusher = Self().GetInParent<Tank>();
    Tank* target = TankOf(other);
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
    body->AddForce(BumpImpulse(kind, away, pusher.Rigidbody().mass), ForceMode::Impulse);
}

}  // namespace IdleShooter
