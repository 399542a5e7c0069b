#include "minigames/car_attack/building.h"

#include "engine/effects/particle_system.h"
#include "minigames/car_attack/match.h"
#include "voxel/voxel_collider.h"

namespace CarAttack {
namespace {

constexpr float kSecondsBetweenWaves = 0.05f;
constexpr float kEverywhere = 1000;
constexpr float kRubbleScale = 0.65f;  ///< At full size the rubble would hide the car.
constexpr float kFragmentSpin = 7;     ///< Radians a second.
constexpr float kCoinHeight = 1.2f;
constexpr float kCoinSpread = 3;
constexpr float kCoinJumpHeight = 6;
constexpr float kCoinJumpSeconds = 0.8f;

}  // namespace

void Building::Bind(Binder& settings) {
    settings.Link("voxels", voxels);
    settings.Value("storeys", storeys);
    settings.Value("coins", coins);
    settings.Value("burst", burst);
    settings.Link("footprint", footprint);
}

void Building::OnCreate() {
    lockSign = Self().Find("lockSign");
    voxels->onFragmentReleased.Subscribe(this, &Building::Toss);
    voxels->onDestruction.Subscribe(this, [this](Vec3 /*point*/, float /*strength*/) {
        if (!std::exchange(falling, true)) Start(Topple());
    });
}

void Building::OnFrame() {
    // The model's pivot is its middle, and its height is known only once it has loaded.
    if (!std::exchange(placed, true)) voxels->Self().SetLocalPosition(kUp * Height() * 0.5f);
    if (!lockSign) return;
    if (CarAttackManager::Instance().PlayerLevel() >= Shardwork::VoxelCollider::kLevelForBigObjects) lockSign->Hide();
}

float Building::Height() const {
    return static_cast<float>(voxels->data.Size.z) * voxels->objectScale;
}

Routine Building::Topple() {
    const float height = Height();
    const auto cells = static_cast<float>(voxels->GetVoxelCount());
    const float strengthOfAWave = cells / voxels->destructionGS->collisionStrength / static_cast<float>(storeys) + 1;
    voxels->destructionPFS->useJobFragmentation = false;  // The job would pick fragments that are already in the air.
    footprint->Hide();
    PlayEffect("car_attack/effects/rubble_dust", Self().Position(), height);
    DropCoins();
    for (int wave = 0; wave < storeys; ++wave) {
        co_await Seconds(kSecondsBetweenWaves);
        if (!voxels) break;
        voxels->AddDestruction(strengthOfAWave, Self().Position() + kUp * height, kUp, kEverywhere);
        voxels->destructionSS->collisionClip.clear();  // One rumble is enough.
    }
}

void Building::Toss(Object& fragment) const {
    for (Object* part : fragment.Subtree()) part->layer = kDebrisLayer;
    fragment.SetLocalScale(voxels->objectScale * kRubbleScale);
    const Vec3 outward = Normalized((fragment.Position() - Self().Position()) * Vec3(1, 0, 1));
    auto& body = fragment.Require<Body>();
    body.SetVelocity((outward + kUp + Random::InsideUnitSphere()) * burst);
    body.SetAngularVelocity(Random::InsideUnitSphere() * kFragmentSpin);
}

void Building::DropCoins() const {
    const Vec3 middle = Self().Position() + kUp * kCoinHeight;
    const float firstAngle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < coins; ++i) {
        const Quat turn = AngleAxis(firstAngle + 360.0f * static_cast<float>(i) / static_cast<float>(coins), kUp);
        Object& coin = SpawnAt("car_attack/props/coin", middle, turn);
        Tweens::Jump(coin, middle + turn * kForward * kCoinSpread, kCoinJumpHeight, 1, kCoinJumpSeconds);
    }
}

}  // namespace CarAttack
