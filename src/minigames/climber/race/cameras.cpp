#include "minigames/climber/race/cameras.h"

#include "engine/camera_rig/screen_fit.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace project::climber {
namespace {

constexpr float kGlideSeconds = 0.9f;
constexpr float kUsualHeight = 1920;        ///< The screen that the cameras are placed for.
constexpr float kTiltPerUnit = 8.0f / 480;  ///< Degrees for each unit by which a screen is shorter.

/// A taller screen keeps the view's width. A shorter one looks down more, which lifts the vehicle clear of the panel
/// at its foot.
void FitToScreen(Camera& camera) {
    const Vec2 screen = Screen::Size();
    camera.lens.fieldOfView = FieldOfViewKeepingWidth(camera.lens.fieldOfView, Screen::kWidth / kUsualHeight, screen);
    camera.Self().Rotate({std::max(kUsualHeight - screen.y, 0.0f) * kTiltPerUnit, 0, 0});
}

}  // namespace

void CameraFollow::Bind(Binder& settings) {
    settings.Link("view", view);
    settings.Link("player", player);
    settings.Value("smoothTime", smoothTime);
}

void CameraFollow::OnFirstFrame() {
    offset = Self().Position() - player->Position();
    view->follow = player;
    view->followOffset = offset;
    view->turnWithTarget = false;
    view->damping = smoothTime;
    view->StartFrom(Self().Position());
}

void CameraFollow::OnLateFrame() {
    playerPos = player->Position() + offset;
    velocity = view->Velocity();
}

void CameraGlide::OnEnable() {
    Object& camera = Self();
    FitToScreen(camera.Require<Camera>());
    Object& earlier = Camera::Main()->Self();
    if (&earlier == &camera) return;
    Tweens::MoveLocal(camera, camera.LocalPosition(), kGlideSeconds).Ease(Ease::InOutSine);
    Tweens::RotateLocal(camera, camera.LocalEuler(), kGlideSeconds).Ease(Ease::InOutSine);
    camera.SetPosition(earlier.Position());
    camera.SetRotation(earlier.Rotation());
    camera.tag = earlier.tag;
    earlier.Hide();
}

}  // namespace project::climber
