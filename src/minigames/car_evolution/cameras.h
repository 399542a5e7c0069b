#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "frame/singletons.h"

namespace Game::Managers {

/// Shows the drag camera from the start line to the finish line, and the player camera otherwise.
class VirtualCameraManager : public Tools::Helpers::Singleton<VirtualCameraManager> {
public:
    static constexpr int kLive = 10;
    static constexpr int kStandby = 5;

    void SwitchToPlayerCam();
    void SwitchToDragCam();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

protected:
    void OnAwake() override { SwitchToPlayerCam(); }

private:
    Ref<VirtualCamera> _playerCam, _dragCam;
};

}  // namespace Game::Managers

namespace Game::Camera {

/// A camera's framing, kept as data: "car_evolution/cameras/NAME".
class CMCredentialsSO {
public:
    static CMCredentialsSO Load(std::string_view name);

    Vec3 FollowOffset() const { return _followOffset; }
    Vec3 Rotation() const { return _rotation; }
    float FOV() const { return _fov; }

private:
    Vec3 _followOffset{0, 3, -6};
    Vec3 _rotation{15, 0, 0};  ///< Degrees.
    float _fov = 60;
};

/// Moves a camera's follow offset, angles and field of view smoothly, each on its own.
class CMTransitionController : public Component {
public:
    void ChangeFollowOffset(Vec3 target, float duration);
    void ChangeRotation(Vec3 target, float duration);
    void ChangeFOV(float target, float duration);

    void OnCreate() override { _camera = Self().Get<VirtualCamera>(); }
    void OnFrame() override;

private:
    /// From, to, the whole time, the time left, running.
    template <class T>
    struct Transition {
        T initial{}, target{};
        float total = 0, left = 0;
        bool running = false;

        void Begin(T from, T to, float duration) { *this = {from, to, duration, duration, true}; }
        /// The value for this frame, which then uses up `dt`.
        T Advance(float dt);
    };

    Ref<VirtualCamera> _camera;
    Transition<Vec3> followOffset, rotation;
    Transition<float> fieldOfView;
};

/// Frames the camera from its data at creation.
class CamController : public Component {
public:
    void Bind(Binder& settings) override { settings.Required("_cmCredentialsSo", credentialsName); }
    void OnCreate() override;

protected:
    CMCredentialsSO _cmCredentialsSo;
    Ref<VirtualCamera> _camera;

private:
    std::string credentialsName;
};

/// The camera behind the car: it widens for a nitrous and swings round for the final drift.
class PlayerCamController : public CamController {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnNOSCollection(float duration, float fov, float speedLineIncrement);
    Routine Boost(float duration, float fov);

    Ref<CMTransitionController> _cmTransitionController;
    int boosts = 0;  ///< Running at once.
};

/// The camera of the drag race.
class DragCamController : public CamController {};

}  // namespace Game::Camera
