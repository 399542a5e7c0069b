#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "engine/prelude.h"

namespace CarAttack {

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

    Ref<VirtualCamera> virtualCamera;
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
