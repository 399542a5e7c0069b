#include "minigames/parking_jam/camera_fit.h"

#include "engine/core/screen.h"

namespace ParkingJam::Scripts {

void CameraFit::Bind(Binder& settings) {
    settings.Value("fieldOfView", fieldOfView);
    settings.Value("framedOn", framedOn);
    lens = &Self().Require<Camera>();
}

void CameraFit::Fit() {
    const Vec2 screen = Screen::Size();
    if (screen.y <= 0) return;
    const float across = std::tan(glm::radians(fieldOfView) / 2) * framedOn;
    const float needed = glm::degrees(2 * std::atan(across * screen.y / screen.x));
    lens->lens.fieldOfView = std::max(fieldOfView, needed);
}

}  // namespace ParkingJam::Scripts
