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
const Vec3 kGroundPlane{1, 0, 1};  ///< Shakes stay on the ground.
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
    // The model shakes, not the car: a shaking collider would shove its neighbours.
    Object* shown = Self().Find("model");
    model = shown ? shown : &Self();
}

bool Player::IsHorizontal(float heading) {
    return std::abs(heading - 90) < kAxisTolerance || std::abs(heading - 270) < kAxisTolerance;
}

void Player::OnFirstFrame() {
    horizontalSwipe = IsHorizontal(Self().Euler().y);
    verticalSwipe = !horizontalSwipe;
    // A car only ever drives along its length: a shove from the side, by a car crossing its way, cannot move it off
    // its lane.
    rigidBody->freezePosition = {.x = verticalSwipe, .y = true, .z = horizontalSwipe};
}

void Player::OnPhysicsStep() {
    if (shallMove && glm::length(rigidBody->Velocity()) < kCruisingSpeed) {
        rigidBody->SetVelocity(movementSpeed * movementDirection);
    }
}

void Player::SetMovementandDirection(Vec3 direction, bool move) {
    // A car swiped the other way while still under way turns back at once. Left to the drive, which only pushes a
    // slow car, it would run on the old way while a bump backed it off the new one, into what it hit.
    if (direction != movementDirection && !rigidBody->IsKinematic()) rigidBody->Stop();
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
    // The driven car is the one that was sent. A car in hand that had not been is bumped like any other, and is
    // parked again so that it cannot drift off.
    const bool driven = isSelectedCar && shallMove;
    if (isSelectedCar) {
        StopPhysicsBasedMovement();
        // Only the car in hand gives up the hand: one that drove on after another was taken keeps that one's.
        GameManager& manager = *GameManager::Instance;
        if (manager.selectedCar.Get() == &Self()) manager.selectedCar = {};
    }
    Settle();
    if (driven) {
        backOff = Tweens::Move(Self(), Self().Position() - movementDirection * RoomBehind(), kBackOff);
        return;
    }
    shake = Tweens::ShakePosition(model, kShakeStrength * kGroundPlane, kShakeSeconds, {.vibrato = 2});
    ShowEmoji();
}

float Player::RoomBehind() const {
    // The strip that backing off would sweep, tried shorter and shorter: a car that drove in behind, or the one that
    // ran into this one from behind, leaves less room or none.
    constexpr float kStep = 0.05f;
    const Collider& own = Self().Require<Collider>();
    const Vec3 size = own.Form().size * Self().WorldScale();
    const Vec3 middle = Self().Position() + Self().Rotation() * own.Form().center;
    const QueryFilter solid{.layers = ~(1u << GameManager::kRoadLayer), .triggers = false, .ignore = &Self()};
    for (float room = kBackOff; room > kStep / 2; room -= kStep) {
        const Vec3 strip = middle - movementDirection * (size.z + room) * 0.5f;
        if (Physics::OverlapBox(strip, Vec3(size.x * 0.95f, size.y, room), Self().Rotation(), solid).empty())
            return room;
    }
    return 0;
}

void Player::Settle() {
    if (shake.IsActive()) shake.Complete();
}

void Player::StopBackingOff() const {
    if (backOff.IsActive()) backOff.Kill();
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
