#include "playtest/pilots/car_attack.h"

#include "minigames/car_attack/ai_car.h"
#include "minigames/car_attack/building.h"

namespace Playtest {
namespace {

using namespace CarAttack;

constexpr float kDragLength = 150;  // Screen units.
constexpr float kWariness = 19;     // How near a stronger car may come before the pilot bears away.
constexpr float kBigBuildingPull = 0.3f;
constexpr float kPreyPull = 0.6f;

Vec3 WayTo(const Component& thing) {
    return thing.Self().Position() - CarAttackManager::Instance().Player->Position();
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
        if (strong || !big) goal.Offer(WayTo(*building), big ? kBigBuildingPull : 1);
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
