#include "engine/camera_rig/virtual_camera.h"

#include "engine/core/binder.h"
#include "engine/core/object.h"

namespace Engine {

CameraPose VirtualCamera::Pose() const {
    if (!follow) return {Self().Position(), Self().Rotation(), fieldOfView};
    // Only the heading: a follower that pitches or banks over a bump must not shake the picture.
    const Vec3 forward = follow->Forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const Quat heading = FromEuler(Vec3(0, yaw, 0));
    return {follow->Position() + heading * followOffset, heading * Self().LocalRotation(), fieldOfView};
}

void VirtualCamera::Bind(Binder& settings) {
    settings.Value("priority", priority);
    settings.OptionalLink("follow", follow);
    settings.Value("followOffset", followOffset);
    settings.Value("fieldOfView", fieldOfView);
}

}  // namespace Engine
