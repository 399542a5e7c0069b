/*
 * Gives the demo a timed bomb, hand-held weapons and an inventory, driven by the engine's frame
 * callbacks and timers. The bomb and the weapon both find colliders with a sphere query and leave
 * the voxel damage to `VoxelObject::AddDestruction`. A weapon takes its sway from the walker it is
 * linked to, and its `inHand` flag bars strikes and further throws from a throw until a timer sets
 * it again. The inventory keeps one index and shows the item that it points to.
 */
#include "voxel/demo/tools.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "voxel/voxel_object.h"

namespace Shardwork::Demo {
namespace {

constexpr float kExplosionSeconds = 2;
constexpr float kSecondsToRearm = 3;
/// A body nearer than this is pushed as if it were this far, or its impulse would have no bound.
constexpr float kNearestPush = 0.1f;

}  // namespace

void Demo_Bomb::Bind(Binder& settings) {
    settings.Value("radius", radius);
    settings.Value("force", force);
    settings.Value("overrideMax", overrideMax);
    settings.Value("triggerDelay", triggerDelay);
    settings.OptionalLink("particle", particle);
}

void Demo_Bomb::Explode() {
    if (particle) {
        // Detached first, so that the effect can play on after the bomb is destroyed below.
        particle->Self().SetParent(nullptr);
        particle->Play();
        particle->Self().Destroy(kExplosionSeconds);
    }
    const Vec3 centre = Self().Position();
    for (const Collider* collider : Physics::OverlapSphere(centre, radius)) {
        Object& hit = collider->Self();
        const Vec3 away = hit.Position() - centre;
        if (auto* voxels = hit.GetInParent<VoxelObject>()) {
            voxels->AddDestruction(force, centre, Normalized(away), overrideMax);
        }
        if (auto* body = hit.GetInParent<Body>(); body && &hit.Root() != &Self()) {
            // The push fades with distance: a force of 10 gives an impulse of 2 at 5 units, and
            // 100 at 0.1 units.
            body->AddForce(Normalized(away) * force / std::max(glm::length(away), kNearestPush), ForceMode::Impulse);
        }
    }
    Self().Destroy();
}

void Demo_Weapon::Bind(Binder& settings) {
    settings.Value("swayAmount", swayAmount);
    settings.Value("swaySpeed", swaySpeed);
    settings.Value("isHitable", isHitable);
    settings.Value("fireCycle", fireCycle);
    settings.Value("hitLayer", hitLayer);
    settings.Value("hitRadius", hitRadius);
    settings.Value("hitOffset", hitOffset);
    settings.Value("hitStrength", hitStrength);
    settings.Value("isThrowable", isThrowable);
    settings.Value("throwingTemplate", throwingTemplate);
    settings.Value("throwingForce", throwingForce);
    settings.Value("throwingTorque", throwingTorque);
    settings.Link("player", player);
}

void Demo_Weapon::OnFrame() {
    const Vec2 walk = player->FindVelRelativeToLook();
    // The goal lies opposite to the motion: walking forward at 6 with a sway of 0.01 puts it 0.06
    // behind the rest position.
    const Vec3 trailing = rest - Vec3(walk.x, player->GetFallSpeed(), walk.y) * swayAmount;
    Self().SetLocalPosition(Lerp(Self().LocalPosition(), trailing, swaySpeed * Time::Delta()));
    if (!inHand) return;

    if (isHitable && Input::PointerHeld() && Time::Now() >= nextHit) {
        nextHit = Time::Now() + fireCycle;
        Hit(Camera::Main()->Self());
    }
    if (isThrowable && Input::KeyPressed("right mouse")) Throw(Camera::Main()->Self());
}

void Demo_Weapon::Hit(const Object& eye) const {
    if (auto* animator = Self().GetInChildren<Animator>()) animator->SetTrigger("Hit");
    const Vec3 point = eye.Position() + eye.Forward() * hitOffset;
    // The mask keeps the shift below 32, so layer 33 selects bit 1.
    for (const Collider* collider : Physics::OverlapSphere(point, hitRadius, {.layers = 1u << (hitLayer & 31)})) {
        auto* voxels = collider->Self().Root().Get<VoxelObject>();
        if (voxels) voxels->AddDestruction(hitStrength, point, -eye.Forward());
    }
}

void Demo_Weapon::Throw(const Object& eye) {
    auto& thrown = SpawnAt(throwingTemplate, Self().Position(), Self().Rotation()).GetOrAdd<Body>();
    thrown.SetVelocity(eye.Forward() * throwingForce);
    thrown.SetAngularVelocity(Random::InsideUnitSphere() * throwingTorque);
    SetInHand(false);
    // `OnFrame` bars another throw until this fires, so a weapon has no second timer running.
    After(kSecondsToRearm, &Demo_Weapon::Activate);
}

void Demo_Weapon::SetInHand(bool held) {
    inHand = held;
    // Only the renderers are switched, so the component goes on swaying while the weapon is away.
    for (MeshRenderer* renderer : Self().AllInChildren<MeshRenderer>()) renderer->SetEnabled(held);
}

void Item::SetSelected(bool selected) const {
    if (overlay) overlay->SetActive(selected);
    for (const auto& object : objects) object->SetActive(selected);
}

void Item::Bind(Binder& settings) {
    settings.OptionalLink("overlay", overlay);
    settings.Links("objects", objects);
}

void Demo_SimpleInventory::OnFrame() {
    // One step a frame, however far the wheel turned.
    if (Input::Scroll() != 0) Select(selected + (Input::Scroll() > 0 ? 1 : -1));
}

void Demo_SimpleInventory::Select(int index) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    // Adding the count first keeps the remainder from going negative: with 3 items, -1 becomes 2
    // and 3 becomes 0.
    selected = (index + count) % count;
    // Every item is set, so the first call also hides the others that the scene may start with
    // visible.
    for (int i = 0; i < count; ++i) items[i]->SetSelected(i == selected);
}

void RegisterDemoComponents() {
    RegisterComponent<Movement>("Demo.Movement");
    RegisterComponent<CameraController>("Demo.CameraController");
    RegisterComponent<Demo_Bomb>("Demo.Bomb");
    RegisterComponent<Demo_Weapon>("Demo.Weapon");
    RegisterComponent<Item>("Demo.Item");
    RegisterComponent<Demo_SimpleInventory>("Demo.SimpleInventory");
}

}  // namespace Shardwork::Demo
