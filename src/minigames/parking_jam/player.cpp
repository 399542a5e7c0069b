#include "minigames/parking_jam/player.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "minigames/parking_jam/emoji_manager.h"
#include "minigames/parking_jam/game_manager.h"

namespace ParkingJam::Scripts {
namespace {

constexpr float kAxisTolerance = 10;  ///< Degrees either side of straight across.
constexpr float kCruisingSpeed = 5;   ///< Below this, the drive keeps pushing the car.
constexpr float kBackOff = 0.5f;      ///< Units, and the same in seconds.
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 0.5f;
constexpr float kEmojiSeconds = 2;

}  // namespace

void Player::Bind(Binder& settings) {
    settings.Value("movementSpeed", movementSpeed);
    settings.OptionalLinks("smokeparticles", smokeparticles);
    settings.OptionalLink("carAnimator", carAnimator);
}

void Player::OnCreate() {
    rigidBody = &Self().Require<Body>();
    carEngineSfxSource = &Self().Require<AudioSource>();
}

bool Player::IsHorizontal(float heading) {
    return std::abs(heading - 90) < kAxisTolerance || std::abs(heading - 270) < kAxisTolerance;
}

void Player::OnFirstFrame() {
    horizontalSwipe = IsHorizontal(Self().Euler().y);
    verticalSwipe = !horizontalSwipe;
}

void Player::OnPhysicsStep() {
    if (shallMove && glm::length(rigidBody->Velocity()) < kCruisingSpeed) {
        rigidBody->SetVelocity(movementSpeed * movementDirection);
    }
}

void Player::SetMovementandDirection(Vec3 direction, bool move) {
    movementDirection = direction;
    shallMove = move;
}

void Player::StopPhysicsBasedMovement() {
    rigidBody->SetKinematic(true);
    shallMove = false;
    rigidBody->Stop();
    isSelectedCar = false;
}

void Player::OnCollisionFeedback() {
    if (!isSelectedCar) {
        Tweens::ShakePosition(Self(), Vec3(kShakeStrength), kShakeSeconds, {.vibrato = 2});
        ShowEmoji();
        return;
    }
    rigidBody->SetKinematic(true);
    shallMove = false;
    isSelectedCar = false;
    // Only the car in hand gives up the hand: one that drove on after another was taken keeps that one's selection.
    GameManager& manager = *GameManager::Instance;
    if (manager.selectedCar.Get() == &Self()) manager.selectedCar = {};
    rigidBody->Stop();
    Tweens::Move(Self(), Self().Position() - movementDirection * kBackOff, kBackOff);
}

void Player::ShowEmoji() {
    Object& emoji = EmojiManager::emojiManagerInstance->InstantiateEmoji();
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(Self().Position());
    emoji.SetPosition(Vec3(screen.x, screen.y, 0));
    emoji.Destroy(kEmojiSeconds);
}

void Player::PlayParticlesAndSmokeAnimation() {
    if (!carEngineSfxSource->IsPlaying()) carEngineSfxSource->Play();
    carEngineSfxSource->mute = !shallPlay;
    if (carAnimator) carAnimator->SetEnabled(shallPlay);
    for (const Ref<ParticleSystem>& smoke : smokeparticles) shallPlay ? smoke->Play() : smoke->Stop();
}

}  // namespace ParkingJam::Scripts
