/*
 * Drives the player's vehicle from the start of the race to the finish line. Every frame it turns
 * the vehicle towards the slope below, sets the engine's pitch from the speed and reports the
 * remaining distance to the UI. Mounting a body replaces the old one at once, but the wheel joints
 * follow a moment later in a routine. UIController must have set its Instance before the first
 * frame here.
 */
#include "minigames/climber/race/player_controller.h"

#include "minigames/climber/game_manager.h"
#include "minigames/climber/ui/panel_store.h"
#include "minigames/climber/ui/ui_controller.h"

namespace project::climber {
namespace {

constexpr int kFrameRate = 30;
constexpr float kIdlePitch = 0.8f;
constexpr float kPitchPerSpeed = 0.1f;

/// Moves a hidden joint to an axle. It is joined there when it is shown again.
void Anchor(HingeJoint& joint, const Object& axle) {
    // The left and right joints share one axle object, so each keeps its own x and takes just y
    // and z from the axle.
    joint.connectedAnchor = {joint.Self().LocalPosition().x, axle.LocalPosition().y, axle.LocalPosition().z};
    joint.Self().SetLocalPosition(joint.connectedAnchor);
}

}  // namespace

void PlayerController::Bind(Binder& settings) {
    settings.Value("rotationSpeed", rotationSpeed);
    settings.Value("raycastDistance", raycastDistance);
    settings.Link("finishLineTr", finishLineTr);
    settings.Required("playerList", playerList);
    settings.Link("leftF_HJ", leftF_HJ);
    settings.Link("rightF_HJ", rightF_HJ);
    settings.Link("leftB_HJ", leftB_HJ);
    settings.Link("rightB_HJ", rightB_HJ);
    settings.Link("levelEndCamera", levelEndCamera);
    settings.Link("buyEffect", buyEffect);
    settings.Link("engineSound", engineSound);
}

void PlayerController::OnCreate() {
    // A duplicate leaves before it stores a frame rate, so its OnDestroy has nothing to restore.
    if (Instance) return Singletons::Dismiss(Self());
    Instance = this;
    earlierFrameRate = Time::TargetFrameRate();
    Time::SetTargetFrameRate(kFrameRate);
}

void PlayerController::OnDestroy() {
    if (earlierFrameRate) Time::SetTargetFrameRate(*earlierFrameRate);
}

void PlayerController::OnFirstFrame() {
    AbstractPlayerController::OnFirstFrame();
    // The distance at the start becomes the bar's upper end; OnFrame then reports what is left of
    // it.
    UIController::Instance->SetMaxValue(GetDistance());
    PanelStore::onBuyProduct.Subscribe(this, [this] { buyEffect->Play(); });
}

void PlayerController::OnGameStarted() {
    AbstractPlayerController::OnGameStarted();
    engineSound->Play();
}

void PlayerController::OnFrame() {
    if (!IsReachedFinishLine()) LeanWithGround();
    // At a speed of 5 the pitch is 0.8 + 0.1 * 5 = 1.3.
    engineSound->pitch = kIdlePitch + kPitchPerSpeed * glm::length(Self().Require<Body>().Velocity());
    UIController::Instance->UpdateLevelBar(GetDistance());
}

void PlayerController::LeanWithGround() {
    const auto ground = GroundWithin(raycastDistance);
    if (!ground) return;
    // The turn from the vehicle's own up to the ground's normal goes on top of its present
    // rotation, so it tilts without losing its heading.
    const Quat level = Quat(Self().Up(), ground->normal) * Self().Rotation();
    // At speed 5 and 30 frames a second, each frame covers about a sixth of the remaining turn.
    Self().SetRotation(Slerp(Self().Rotation(), level, rotationSpeed * Time::Delta()));
}

void PlayerController::OnArrived(FinishLine& finishLine) {
    engineSound->Stop();
    levelEndCamera->Show();
    GameManager::Instance().ReachedFinishLine(PlayerType::Player, finishLine);
}

void PlayerController::SelectPlayer(std::string_view body) {
    if (_player) _player->Destroy();
    _player = Spawn(body, &Self());
    Tweens::PunchScale(_player, Vec3(0.12f), 0.35f);
    Start(MoveAxles());
}

Routine PlayerController::MoveAxles() {
    const std::array joints{leftF_HJ, rightF_HJ, leftB_HJ, rightB_HJ};
    // The joints must be hidden before their anchors move and shown only afterwards, or they would
    // stay joined at the old axles.
    for (const Ref<HingeJoint>& joint : joints) joint->Self().Hide();
    co_await Seconds(0.01f);

    // Read after the wait, so if another body was mounted meanwhile, the joints go to the newest
    // one.
    const Vehicle& vehicle = _player->Require<Vehicle>();
    Anchor(*leftF_HJ, *vehicle.forwardHingeJointTr);
    Anchor(*rightF_HJ, *vehicle.forwardHingeJointTr);
    Anchor(*leftB_HJ, *vehicle.backwardHingeJointTr);
    Anchor(*rightB_HJ, *vehicle.backwardHingeJointTr);
    for (const Ref<HingeJoint>& joint : joints) joint->Self().Show();
}

}  // namespace project::climber
