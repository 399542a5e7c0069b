/*
 * Chooses which of two cameras is live by giving it the higher priority, and frames and animates
 * the cameras themselves. A camera controller loads its framing from data at creation; the
 * player's one then turns nitrous and drift events into requests to the transition controller.
 * That controller keeps a separate transition for offset, angles and field of view, and writes the
 * running ones to the camera each frame.
 */
#include "minigames/car_evolution/cameras.h"

#include "minigames/car_evolution/drag_race.h"
#include "minigames/car_evolution/track.h"

namespace Game::Managers {

void VirtualCameraManager::Bind(Binder& settings) {
    Singleton::Bind(settings);
    settings.Link("_playerCam", _playerCam);
    settings.Link("_dragCam", _dragCam);
}

void VirtualCameraManager::OnFirstFrame() {
    // The event carries a callback that starts the race. It is ignored here, because the signal
    // light is what calls it.
    DragRaceTrigger::OnDragRacePreparation.Subscribe(this, [this](const std::function<void()>&) { SwitchToDragCam(); });
    DragLineTrigger::OnDragLineCross.Subscribe(this, &VirtualCameraManager::SwitchToPlayerCam);
}

void VirtualCameraManager::SwitchToPlayerCam() {
    _playerCam->priority = kLive;
    _dragCam->priority = kStandby;
}

void VirtualCameraManager::SwitchToDragCam() {
    _playerCam->priority = kStandby;
    _dragCam->priority = kLive;
}

}  // namespace Game::Managers

namespace Game::Camera {
namespace {

constexpr float kBoostFovSeconds = 0.5f;

}  // namespace

CMCredentialsSO CMCredentialsSO::Load(std::string_view name) {
    const Data data = LoadData(std::string("car_evolution/cameras/") + std::string(name));
    CMCredentialsSO credentials;
    // The built-in value is passed as the fallback, so a data file needs to name only what
    // differs.
    credentials._followOffset = data.Get("_followOffset", credentials._followOffset);
    credentials._rotation = data.Get("_rotation", credentials._rotation);
    credentials._fov = data.Get("_fov", credentials._fov);
    return credentials;
}

// The value is taken before dt is used up, so the first frame still shows the initial value. With
// a total of 0.5 and frames of 0.2 the fractions are 0, 0.4 and 0.8, and the fourth call returns
// the exact target and stops. A duration of zero skips the division and goes straight to the
// target.
template <class T>
T CMTransitionController::Transition<T>::Advance(float dt) {
    if (left > 0) {
        const T value = initial + (target - initial) * Clamp01(1 - left / total);
        left -= dt;
        return value;
    }
    running = false;
    return target;
}

void CMTransitionController::ChangeFollowOffset(Vec3 target, float duration) {
    followOffset.Begin(_camera->followOffset, target, duration);
}

void CMTransitionController::ChangeRotation(Vec3 target, float duration) {
    rotation.Begin(Self().LocalEuler(), target, duration);
}

// Starting from the camera's present value lets a new request replace a running one without a
// jump.
void CMTransitionController::ChangeFOV(float target, float duration) {
    fieldOfView.Begin(_camera->fieldOfView, target, duration);
}

void CMTransitionController::OnFrame() {
    const float dt = Time::Delta();
    if (followOffset.running) _camera->followOffset = followOffset.Advance(dt);
    if (rotation.running) Self().SetLocalEuler(rotation.Advance(dt));
    if (fieldOfView.running) _camera->fieldOfView = fieldOfView.Advance(dt);
}

void CamController::OnCreate() {
    _cmCredentialsSo = CMCredentialsSO::Load(credentialsName);
    _camera = Self().Get<VirtualCamera>();
    _camera->followOffset = _cmCredentialsSo.FollowOffset();
    Self().SetLocalEuler(_cmCredentialsSo.Rotation());
    _camera->fieldOfView = _cmCredentialsSo.FOV();
}

void PlayerCamController::OnCreate() {
    CamController::OnCreate();
    _cmTransitionController = Self().Get<CMTransitionController>();
}

void PlayerCamController::OnFirstFrame() {
    NOS::OnNOSCollection.Subscribe(this, &PlayerCamController::OnNOSCollection);
    DriftTrigger::OnDriftingCameraAngle.Subscribe(this, [this](Vec3 offset, float duration) {
        if (_cmTransitionController) _cmTransitionController->ChangeFollowOffset(offset, duration);
    });
}

void PlayerCamController::OnNOSCollection(float duration, float fov, float /*speedLineIncrement*/) {
    if (_cmTransitionController) Start(Boost(duration, fov));
}

Routine PlayerCamController::Boost(float duration, float fov) {
    // Counts overlapping boosts. If a second starts during the first, the first to end takes the
    // count from 2 to 1 and leaves the view alone; only the last one, reaching 0, narrows it.
    ++boosts;
    _cmTransitionController->ChangeFOV(fov, kBoostFovSeconds);
    co_await Seconds(duration);
    // The view goes back to the camera's own, not to whatever a boost still running had widened it to.
    if (--boosts == 0) _cmTransitionController->ChangeFOV(_cmCredentialsSo.FOV(), kBoostFovSeconds);
}

}  // namespace Game::Camera
