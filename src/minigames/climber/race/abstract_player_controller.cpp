#include "minigames/climber/race/abstract_player_controller.h"

#include "engine/physics/hinge_joint.h"
#include "minigames/climber/game_manager.h"

namespace project::climber {
namespace {

constexpr float kGroundSearch = 9;
constexpr float kHighestAboveGround = 2.5f;
constexpr float kSteepestPitch = 42;  ///< Degrees.
constexpr float kSetDownPitch = 8;
constexpr float kSetDownSpeed = 110;  ///< Degrees a second.
constexpr float kParkedHeight = 0.8f;
constexpr float kParkingSeconds = 0.5f;

}  // namespace

void AbstractPlayerController::OnFirstFrame() {
    GameManager::onGameStarted.Subscribe(this, &AbstractPlayerController::OnGameStarted);
}

void AbstractPlayerController::OnGameStarted() {
    Self().Require<Body>().SetKinematic(false);
}

void AbstractPlayerController::OnPhysicsStep() {
    // Against a wall the motors would turn the vehicle over instead of its wheels: once it rears up, it is set down.
    auto& body = Self().Require<Body>();
    const Quat level = LookRotation(kRight);
    const float pitch = AngleBetween(level, body.Rotation());
    settingDown = !body.IsKinematic() && pitch > (settingDown ? kSetDownPitch : kSteepestPitch);
    if (!settingDown) return;
    body.MoveRotation(RotateTowards(body.Rotation(), level, kSetDownSpeed * Time::Delta()));
    body.SetAngularVelocity(kZero);
}

void AbstractPlayerController::OnFrame() {
    const auto ground = GroundWithin(kGroundSearch);
    if (!ground || isReachedFinishLine) return;
    const Vec3 position = Self().Position();
    const float height = std::max(std::min(position.y, ground->point.y + kHighestAboveGround), 0.0f);
    if (height != position.y) Self().SetPosition({position.x, height, position.z});
}

std::optional<RayHit> AbstractPlayerController::GroundWithin(float distance) const {
    return Physics::Raycast({Self().Position(), -kUp}, distance, {.triggers = false, .ignore = &Self()});
}

void AbstractPlayerController::OnTriggerEnter(Collider& other) {
    if (auto* finishLine = other.Self().Get<FinishLine>()) FinishLineCallBack(*finishLine);
}

void AbstractPlayerController::FinishLineCallBack(FinishLine& finishLine) {
    if (std::exchange(isReachedFinishLine, true)) return;
    StopMovement(finishLine);
    OnArrived(finishLine);
}

void AbstractPlayerController::StopMovement(FinishLine& finishLine) {
    // From here on the vehicle only rides on the finish line, as it came: its lean, and the wheels it was drawn.
    for (Body* body : Self().AllInChildren<Body>()) body->SetKinematic(true);
    Self().Require<Collider>().SetEnabled(false);
    for (HingeJoint* joint : Self().AllInChildren<HingeJoint>()) joint->useMotor = false;
    Self().SetParent(&finishLine.Self());
    Tweens::MoveLocal(Self(), {0, kParkedHeight, 0}, kParkingSeconds);
}

}  // namespace project::climber
