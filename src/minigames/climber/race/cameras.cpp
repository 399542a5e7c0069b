#include "minigames/climber/race/cameras.h"

#include "engine/render/camera.h"

namespace project::climber {
namespace {

constexpr float kGlideSeconds = 0.9f;

}  // namespace

void CameraFollow::Bind(Binder& settings) {
    settings.Link("player", player);
    settings.Value("smoothTime", smoothTime);
}

void CameraFollow::OnFirstFrame() {
    offset = Self().Position() - player->Position();
}

void CameraFollow::OnLateFrame() {
    playerPos = player->Position() + offset;
    Self().SetPosition(SmoothDamp(Self().Position(), playerPos, velocity, smoothTime, Time::Delta()));
}

void CameraGlide::OnEnable() {
    Object& camera = Self();
    Object& earlier = Camera::Main()->Self();
    Tweens::MoveLocal(camera, camera.LocalPosition(), kGlideSeconds).Ease(Ease::InOutSine);
    Tweens::RotateLocal(camera, camera.LocalEuler(), kGlideSeconds).Ease(Ease::InOutSine);
    camera.SetPosition(earlier.Position());
    camera.SetRotation(earlier.Rotation());
    camera.tag = earlier.tag;
    earlier.Hide();
}

}  // namespace project::climber
