#include "minigames/parking_jam/game_manager.h"

#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "minigames/parking_jam/car_way_point_mover.h"
#include "minigames/parking_jam/collision_detection.h"
#include "minigames/parking_jam/emoji_manager.h"
#include "minigames/parking_jam/player.h"
#include "minigames/parking_jam/ui_manager.h"
#include "telemetry/data_sender.h"

namespace ParkingJam::Scripts {
namespace {

constexpr float kExitReach = 2;  ///< Units from a waypoint at which a car joins the road.

}  // namespace

void GameManager::Bind(Binder& settings) {
    settings.Value("swipeRange", swipeRange);
    settings.Value("tapRange", tapRange);
    settings.Link("uiInstance", uiInstance);
    settings.Required("obstacleParticle", obstacleParticle);
    settings.Required("carParticle", carParticle);
}

void GameManager::OnCreate() {
    Instance = this;
    m_Camera = Camera::Main();
}

void GameManager::OnFirstFrame() {
    Data_Sender::SendBattleStartData("parking_start_1");
}

void GameManager::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) SelectCar(touches.front().position);
    SwipeAndTap();
    TestExits();
    if (!isLevelCompleted && pendingCarAmount <= 0) {
        isLevelCompleted = true;
        uiInstance->OnLevelComplete();
        LogInfo("calling Game End");
    }
}

void GameManager::SelectCar(Vec2 point) {
    const QueryFilter parked{.layers = ~(1u << kRoadLayer)};
    const std::optional<RayHit> hit = Physics::Raycast(m_Camera->ScreenPointToRay(point), Physics::kFarthest, parked);
    if (!hit) return;
    Body* body = hit->collider->AttachedBody();
    Object& car = body ? body->Self() : hit->collider->Self();
    if (car.tag != CollisionDetection::kCarTag) return;
    // A car taken but never sent would stay loose in physics, to be shoved about by the others.
    if (selectedCarInstance && selectedCarInstance->isSelectedCar && !selectedCarInstance->shallMove &&
        &selectedCarInstance->Self() != &car) {
        selectedCarInstance->StopPhysicsBasedMovement();
    }
    selectedCar = &car;
    selectedCarInstance = &car.Require<Player>();
    selectedCarInstance->isSelectedCar = true;
    selectedCarInstance->Settle();
    selectedCarInstance->rigidBody->SetKinematic(false);
}

void GameManager::SwipeAndTap() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();
    switch (touch.phase) {
        case TouchPhase::Began:
            startTouchPosition = touch.position;
            break;
        case TouchPhase::Moved:
            currentPosition = touch.position;
            if (!stopTouch) Swipe(currentPosition - startTouchPosition);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended: {
            if (isLevelCompleted) break;
            stopTouch = false;
            endTouchPosition = touch.position;
            const Vec2 offset = endTouchPosition - startTouchPosition;
            const bool tap = std::abs(offset.x) < tapRange && std::abs(offset.y) < tapRange;
            if (tap && selectedCar && selectedCarInstance) {
                selectedCarInstance->shallPlay = !selectedCarInstance->shallPlay;
                selectedCarInstance->PlayParticlesAndSmokeAnimation();
            }
            break;
        }
    }
}

void GameManager::Swipe(Vec2 offset) {
    if (!selectedCar || !selectedCarInstance) return;
    Player& car = *selectedCarInstance;
    const Vec3 right = Self().Right();
    const Vec3 forward = Self().Forward();
    // Across first: a diagonal swipe that reaches the range sideways counts as a sideways one.
    if (offset.x < -swipeRange || offset.x > swipeRange) {
        if (car.horizontalSwipe) car.SetMovementandDirection(offset.x < 0 ? -right : right, true);
    } else if (offset.y > swipeRange || offset.y < -swipeRange) {
        if (car.verticalSwipe) car.SetMovementandDirection(offset.y > 0 ? forward : -forward, true);
    } else {
        return;
    }
    stopTouch = true;
}

void GameManager::TestExits() {
    // Every car still in physics is tested, not only the one in hand: a car that drives on after another was taken
    // would otherwise never reach the road.
    for (Player* car : FindComponents<Player>()) {
        if (!car->isSelectedCar || !car->Self().IsActive()) continue;
        auto& mover = car->Self().Require<CarWayPointMover>();
        targetPoint = mover.GetClosestWayPoint();
        if (glm::distance(car->Self().Position(), targetPoint->Position()) < kExitReach) SendToRoad(*car);
    }
}

void GameManager::SendToRoad(Player& car) {
    EmojiManager::emojiManagerInstance->PlayCoinAnimation(car.Self().Position());
    auto& mover = car.Self().Require<CarWayPointMover>();
    mover.currentWayPoint = targetPoint;
    car.StopPhysicsBasedMovement();
    car.Self().layer = kRoadLayer;
    mover.shallMovedWithWayPoint = true;
    if (selectedCar.Get() == &car.Self()) selectedCar = {};
}

void GameManager::PlayHitParticle(Vec3 point, bool isObstacle) const {
    // Each car of a bump is told of it and plays its own; every copy goes once it has played, or a long game would
    // pile them up.
    PlayEffect(isObstacle ? obstacleParticle : carParticle, point);
}

}  // namespace ParkingJam::Scripts
