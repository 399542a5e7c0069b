/*
 * Trails an object with a point and derives a camera pose from it. Track moves the point by one
 * frame and keeps the resulting pose, while Pose works it out without changing anything. When the
 * target goes, the kept pose becomes the object's own. Enabled cameras share one static list.
 */
#include "engine/camera_rig/virtual_camera.h"

#include "engine/core/binder.h"
#include "engine/core/object.h"

namespace Engine {

Quat VirtualCamera::Heading() const {
    if (!turnWithTarget) return {1, 0, 0, 0};
    // Only the heading: a follower that pitches or banks over a bump must not shake the picture.
    const Vec3 forward = follow->Forward();
    return FromEuler(Vec3(0, glm::degrees(std::atan2(forward.x, forward.z)), 0));
}

void VirtualCamera::OnEnable() {
    // Inserting by creation order keeps the list sorted even when an older camera is enabled after
    // a newer one.
    allLive.insert(std::ranges::upper_bound(allLive, CreationOrder(), {}, &VirtualCamera::CreationOrder), this);
}

void VirtualCamera::OnDisable() {
    std::erase(allLive, this);
}

CameraPose VirtualCamera::Pose() const {
    if (!follow) return {Self().Position(), Self().Rotation(), fieldOfView};
    const Quat heading = Heading();
    const Vec3 point = tracking ? focus : follow->Position();
    return {point + heading * followOffset, heading * Self().LocalRotation(), fieldOfView};
}

void VirtualCamera::Track(float dt) {
    if (!follow) {
        // Without a target Pose reads the object itself, so the last followed pose is written
        // there, once.
        if (tracking) {
            Self().SetPosition(last.position);
            Self().SetRotation(last.rotation);
            tracking = false;
        }
        return;
    }
    const Vec3 target = follow->Position();
    if (!tracking) {
        focus = target;
        tracking = true;
    } else if (damping > 0) {
        focus = SmoothDamp(focus, target, velocity, damping, dt);
    } else {
        // At 60 frames a second, a lag of 30 keeps half the gap: 4 units become 2.
        focus = target + (focus - target) * Clamp01(lag * dt);
    }
    last = Pose();
}

void VirtualCamera::StartFrom(Vec3 position) {
    // Solves Pose for the point, where position = focus + heading × offset.
    focus = position - (follow ? Heading() : Quat(1, 0, 0, 0)) * followOffset;
    velocity = Vec3(0);
    tracking = true;
}

void VirtualCamera::Bind(Binder& settings) {
    settings.Value("priority", priority);
    settings.OptionalLink("follow", follow);
    settings.Value("followOffset", followOffset);
    settings.Value("turnWithTarget", turnWithTarget);
    settings.Value("damping", damping);
    settings.Value("lag", lag);
    settings.Value("fieldOfView", fieldOfView);
}

}  // namespace Engine
