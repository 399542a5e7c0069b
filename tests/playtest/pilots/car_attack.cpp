#include "playtest/pilots/car_attack.h"

#include "minigames/car_attack/ai_car.h"
#include "minigames/car_attack/building.h"
#include "voxel/voxel_pieces.h"

namespace Playtest {
namespace {

using namespace CarAttack;

constexpr float kDragLength = 150;  // Screen units.
constexpr float kWariness = 19;     // How near a stronger car may come before the pilot bears away.
constexpr float kBigBuildingPull = 0.3f;
constexpr float kPreyPull = 0.6f;

Vec3 WayTo(Vec3 place) {
    return place - CarAttackManager::Instance().Player->Position();
}

Vec3 WayTo(const Component& thing) {
    return WayTo(thing.Self().Position());
}

/// The way to the nearest part of a building that still stands: a fragment that has not been let go, and whose cells
/// have not fallen with a collapse either. None once the last has gone.
std::optional<Vec3> WayToWhatStands(const Building& building) {
    std::optional<Vec3> nearest;
    const Shardwork::VoxelObject& voxels = *building.voxels;
    for (const Ref<Shardwork::VoxelFragment>& fragment : voxels.fragmentsT) {
        if (!fragment || fragment->Self().IsActive()) continue;
        const bool stands =
            std::ranges::any_of(fragment->fragment, [&](int cell) { return voxels.data.Blocks[cell].active; });
        const Vec3 way = WayTo(fragment->Self().Position()) * Vec3(1, 0, 1);
        if (stands && (!nearest || glm::length(way) < glm::length(*nearest))) nearest = way;
    }
    return nearest;
}

/// The best of the ways offered: the shortest, once each is weighted.
struct Choice {
    Vec3 direction{0};
    float cost = std::numeric_limits<float>::max();

    void Offer(Vec3 way, float weight = 1) {
        if (glm::length(way) * weight < cost) *this = {Normalized(way), glm::length(way) * weight};
    }
};

std::vector<AiCar*> Rivals(bool stronger) {
    std::vector<AiCar*> cars = FindComponents<AiCar>();
    std::erase_if(cars, [&, level = CarAttackManager::Instance().PlayerLevel()](const AiCar* car) {
        return car->_carType == CarType::Player || (car->level >= level) != stronger;
    });
    return cars;
}

Vec3 Rampage() {
    const bool strong = CarAttackManager::Instance().PlayerLevel() >= Shardwork::VoxelCollider::kLevelForBigObjects;
    Choice goal;
    for (const Building* building : FindComponents<Building>()) {
        if (!building->IsStanding()) continue;
        const bool big = building->voxels->voxelSize == Shardwork::VoxelSize::Big;
        const std::optional<Vec3> way = WayToWhatStands(*building);
        if (way && (strong || !big)) goal.Offer(*way, big ? kBigBuildingPull : 1);
    }
    for (const AiCar* prey : Rivals(false)) goal.Offer(WayTo(*prey), kPreyPull);
    for (const AiCar* threat : Rivals(true)) {
        const Vec3 way = WayTo(*threat) + threat->Self().Forward() * 3.0f;
        goal.direction -= Normalized(way) * 3.0f * Clamp01(1 - glm::length(way) / kWariness);
    }
    return goal.direction;
}

Vec3 PickAFight() {
    Choice goal;
    for (const AiCar* threat : Rivals(true)) goal.Offer(WayTo(*threat));
    return goal.direction;
}

/// Starts the match and drags the way that `heading` says until it ends.
MatchState Drive(Driver& driver, Vec3 (*heading)()) {
    const CarAttackManager& match = CarAttackManager::Instance();
    if (match.State() == MatchState::Waiting) {
        driver.Wait(0.5f);
        driver.Click("startButton");
    }
    const Vec2 anchor = Driver::At(0.5f, 0.2f);
    driver.Press(anchor);
    while (match.State() == MatchState::Running) {
        const Vec3 way = heading();
        driver.Move(anchor + Normalized(Vec2(way.x, way.z)) * kDragLength);
    }
    driver.Release();
    return match.State();
}

}  // namespace

void PlayCarAttack(Driver& driver) {
    if (Drive(driver, Rampage) != MatchState::Won) throw Failure("the pilot met a stronger car");
    driver.Until("nextButton", 5);
}

void LoseCarAttack(Driver& driver) {
    if (Drive(driver, PickAFight) != MatchState::Lost) throw Failure("the pilot found no stronger car");
}

}  // namespace Playtest
