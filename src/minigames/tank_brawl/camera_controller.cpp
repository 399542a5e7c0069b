#include "minigames/tank_brawl/camera_controller.h"

namespace IdleShooter {

void CameraControllerIdle::Bind(Binder& settings) {
    settings.OptionalLink("target", target);
    settings.Value("offset", offset);
    settings.Value("smoothFactor", smoothFactor);
}

void CameraControllerIdle::OnLateFrame() {
    isTargetFound = static_cast<bool>(target);
    if (!target) return;
    const Vec3 goal = target->Position() + offset;
    const float t = Clamp01(smoothFactor * Time::Delta());
    Self().SetPosition(goal + (Self().Position() - goal) * t);
}

}  // namespace IdleShooter
