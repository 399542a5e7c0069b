#include "minigames/car_attack/building.h"

#include "engine/effects/particle_system.h"
#include "minigames/car_attack/match.h"
#include "voxel/voxel_collider.h"

namespace CarAttack {
namespace {

constexpr const char* kDust = "car_attack/effects/rubble_dust";
constexpr float kBiteDust = 3;  ///< The size of the puff at a bite, against a building's height at its fall.
constexpr float kCoinHeight = 1.2f;
constexpr float kCoinSpread = 3;
constexpr float kCoinJumpHeight = 6;
constexpr float kCoinJumpSeconds = 0.8f;

}  // namespace

void Building::Bind(Binder& settings) {
    settings.Link("voxels", voxels);
    settings.Value("coins", coins);
    settings.Link("footprint", footprint);
}

void Building::OnCreate() {
    lockSign = Self().Find("lockSign");
    middle = Self().Position() + kUp * kCoinHeight;
    voxels->onDestruction.Subscribe(this, [this](Vec3 point, float /*strength*/) { Bitten(point); });
    voxels->onFullyDestructed.Subscribe(this, &Building::Fallen);
}

void Building::OnFrame() {
    if (!std::exchange(placed, true)) Place();
    if (!lockSign) return;
    if (CarAttackManager::Instance().PlayerLevel() >= Shardwork::VoxelCollider::kLevelForBigObjects) lockSign->Hide();
}

float Building::Height() const {
    return static_cast<float>(voxels->data.Size.z) * voxels->objectScale;
}

/// Once the model has loaded, which is when its height is known.
void Building::Place() {
    // The model's pivot is its middle.
    voxels->Self().SetLocalPosition(kUp * Height() * 0.5f);
    // The object's layer is the one that its loose pieces take, which meets nothing but the floor; what stands of
    // it is as solid as the rest of the town.
    if (voxels->meshFiler) voxels->meshFiler->Self().layer = Self().layer;
}

void Building::Bitten(Vec3 point) const {
    PlayEffect(kDust, point, kBiteDust);
}

void Building::Fallen() {
    footprint->Hide();
    PlayEffect(kDust, Self().Position(), Height());
    DropCoins();
}

void Building::DropCoins() const {
    const float firstAngle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < coins; ++i) {
        const Quat turn = AngleAxis(firstAngle + 360.0f * static_cast<float>(i) / static_cast<float>(coins), kUp);
        Object& coin = SpawnAt("car_attack/props/coin", middle, turn);
        Tweens::Jump(coin, middle + turn * kForward * kCoinSpread, kCoinJumpHeight, 1, kCoinJumpSeconds);
    }
}

}  // namespace CarAttack
