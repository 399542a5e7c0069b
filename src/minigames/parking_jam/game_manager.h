#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace ParkingJam::Scripts {

class Player;
class UiManager;

/// Runs the car park: which car the finger holds, where a swipe sends it, when a car reaches the exit road, and when
/// the park is empty. Its own right and forward axes are the two ways a car can drive.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// Road cars are on a layer of their own, which neither parked cars nor the finger meet.
    static constexpr int kCarLayer = 9;
    static constexpr int kRoadLayer = 10;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// One car has left by the road.
    void SetPendingCarAmount() { --pendingCarAmount; }
    /// A hit effect at `point`, removed once it has played.
    void PlayHitParticle(Vec3 point, bool isObstacle) const;

    Ref<Object> selectedCar;
    Ref<Player> selectedCarInstance;  ///< The last car selected.
    Ref<Object> targetPoint;          ///< The waypoint nearest the car tested last.
    Ref<UiManager> uiInstance;
    int pendingCarAmount = 0;
    bool isLevelCompleted = false;

private:
    void SelectCar(Vec2 point);
    void SwipeAndTap();
    void Swipe(Vec2 offset);
    void TestExits();
    void SendToRoad(Player& car);

    float swipeRange = 60;  ///< Screen units.
    float tapRange = 25;    ///< Screen units.
    std::string obstacleParticle;
    std::string carParticle;

    Ref<Camera> m_Camera;
    Vec2 startTouchPosition{0}, currentPosition{0}, endTouchPosition{0};
    bool stopTouch = false;  ///< This touch has already made its swipe.
};

}  // namespace ParkingJam::Scripts
