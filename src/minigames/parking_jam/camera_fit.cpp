/*
 * Recomputes the camera's field of view for the current screen size. It starts from the bound
 * setting, not from the lens, so repeated fits do not add up.
 */
#include "minigames/parking_jam/camera_fit.h"

#include "engine/camera_rig/screen_fit.h"
#include "engine/core/screen.h"

namespace ParkingJam::Scripts {

void CameraFit::Bind(Binder& settings) {
    settings.Value("fieldOfView", fieldOfView);
    settings.Value("framedOn", framedOn);
    lens = &Self().Require<Camera>();
}

void CameraFit::Fit() {
    lens->lens.fieldOfView = FieldOfViewKeepingWidth(fieldOfView, framedOn, Screen::Size());
}

}  // namespace ParkingJam::Scripts
