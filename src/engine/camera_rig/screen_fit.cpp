/*
 * Finds the lens that keeps a framed width on another screen, going from angle to half width and
 * back.
 */
#include "engine/camera_rig/screen_fit.h"

namespace Engine {

float FieldOfViewKeepingWidth(float fieldOfView, float framedOn, Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return fieldOfView;
    const float across = std::tan(glm::radians(fieldOfView) / 2) * framedOn;
    return std::max(fieldOfView, glm::degrees(2 * std::atan(across * screen.y / screen.x)));
}

}  // namespace Engine
