#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace CarAttack {

/// Trails its target at an offset, without turning.
class FollowCamera : public Component {
public:
    Vec3 followOffset{0};

    Lens& GetLens() const { return Self().Require<Camera>().lens; }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Object> follow;
    float damping = 0.15f;  ///< Seconds.
    Vec3 focus{0};
    Vec3 velocity{0};
};

/// Slows the game for a moment when a car breaks.
class SlowMoManager : public Component {
public:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void HandleCarDestroyed();
    Routine SlowMotion();

    float slowMotionDuration = 0.3f;  ///< Seconds of the slowed time.
    float slowMotionTimeScale = 0.2f;
    bool isSlowMotionActive = false;
};

/// Zooms in on a breaking car, and backs the camera away as the player grows.
class ZoomInEffect : public Component {
public:
    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCarDestroyed();
    void ZoomIn();
    Routine Zoom();
    Routine ZoomTo(float fieldOfView);

    Ref<FollowCamera> virtualCamera;
    float _yAmount = 0;
    float _zAmount = 0;
    float zoomInFOV = 30;
    float zoomOutFOV = 60;
    float zoomDuration = 1;  ///< Seconds, each way.
    Task zoom;
};

/// Cheers each level that the player gains.
class PopUp : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void SpawnPopup();

    std::string _popupPrefab;
    Ref<Object> _popUpPos;
};

}  // namespace CarAttack
