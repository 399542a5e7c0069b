#include "minigames/tank_brawl/camera_controller.h"

namespace IdleShooter {

void CameraControllerIdle::Bind(Binder& settings) {
    settings.OptionalLink("target", target);
    settings.Value("offset", offset);
    settings.Value("smoothFactor", smoothFactor);
    settings.Link("view", view);
}

void CameraControllerIdle::OnEnable() {
    if (!view) return;
    Frame();
    // From where the camera waited for the match, not from behind the tank at once.
    view->StartFrom(view->Self().Position());
}

void CameraControllerIdle::OnDisable() {
    if (!view) return;
    view->Self().SetPosition(view->Pose().position);
    view->follow = {};
}

void CameraControllerIdle::OnLateFrame() {
    isTargetFound = static_cast<bool>(target);
    Frame();
}

void CameraControllerIdle::Frame() const {
    view->follow = target;
    view->followOffset = offset;
    view->turnWithTarget = false;
    view->lag = smoothFactor;
}

}  // namespace IdleShooter
