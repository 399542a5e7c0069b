/*
 * Each late frame, lets all live virtual cameras track, chooses one and copies its pose, blended
 * if need be, to the brain's own object and camera. The pose last shown is kept as the start of
 * the next blend.
 */
#include "engine/camera_rig/camera_brain.h"

#include "engine/core/binder.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Engine {

VirtualCamera* CameraBrain::Choose() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::AllLive()) {
        // The `>=` lets a later candidate win a tie: of priorities 10, 20 and 20 the third is
        // chosen.
        if (!best || candidate->priority >= best->priority) best = candidate;
    }
    return best;
}

CameraPose CameraBrain::Blend(const CameraPose& from, const CameraPose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, Clamp01(t)),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

void CameraBrain::Bind(Binder& settings) {
    settings.Value("blendSeconds", blendSeconds);
    settings.Value("blendEase", blendEase);
}

void CameraBrain::OnLateFrame() {
    // Those not chosen track too, so one that takes over is already up to date.
    for (VirtualCamera* candidate : VirtualCamera::AllLive()) candidate->Track(Time::Delta());
    VirtualCamera* chosen = Choose();
    // With no live virtual camera the object stays where it is.
    if (!chosen) return;
    if (chosen != live.Get()) {
        // The first camera is cut to; a later change blends from the picture as it stands, even mid-blend.
        if (live && blendSeconds > 0) blendFrom = shown;
        blendTime = 0;
        live = chosen;
    }
    CameraPose pose = chosen->Pose();
    if (blendFrom) {
        // Unscaled time lets a blend go on while the game's time is slowed. After 0.5 s of a 2 s
        // blend, t is 0.25 before easing. The target pose is read anew each frame, so the blend
        // follows a moving camera.
        blendTime += Time::UnscaledDelta();
        const float t = blendTime / blendSeconds;
        if (t >= 1) {
            blendFrom.reset();
        } else {
            pose = Blend(*blendFrom, pose, Eased(blendEase, t));
        }
    }
    shown = pose;
    Self().SetPosition(pose.position);
    Self().SetRotation(pose.rotation);
    if (Camera* camera = Self().Get<Camera>()) camera->lens.fieldOfView = pose.fieldOfView;
}

void RegisterCameraRigComponents() {
    RegisterComponent<VirtualCamera>("virtualCamera");
    RegisterComponent<CameraBrain>("cameraBrain");
}

}  // namespace Engine
