/*
 * Sorts a car's collision by the other object's tag and sets off the sound, particles, shaking and
 * vibration that go with it. A bump also passes on to the Player of this car, while an unknown tag
 * ends the game and skips the rest.
 */
#include "minigames/parking_jam/collision_detection.h"

#include "minigames/parking_jam/audio_manager.h"
#include "minigames/parking_jam/game_manager.h"
#include "minigames/parking_jam/player.h"
#include "minigames/parking_jam/ui_manager.h"
#include "telemetry/haptic_manager.h"

namespace ParkingJam::Scripts {
namespace {

constexpr int kBumpVibration = 100;  ///< Milliseconds.
constexpr int kCrashVibration = 500;
constexpr float kObstacleShakeSeconds = 0.15f;
constexpr float kObstacleShakeStrength = 0.25f;

/// The object that carries the tag: the collider's own, or the body's it belongs to.
Object& Tagged(Collider& collider) {
    // An untagged collider without a body is returned as it is; its empty tag matches neither bump
    // tag, so touching it ends the level.
    if (!collider.Self().tag.empty()) return collider.Self();
    Body* body = collider.AttachedBody();
    return body ? body->Self() : collider.Self();
}

}  // namespace

void CollisionDetection::OnCollisionEnter(const Collision& collision) {
    Vec3 point{0};
    for (const ContactPoint& contact : collision.contacts) point += contact.point;
    // The mean of the contact points: x values of 1 and 3 give 2. The floor of 1 avoids a division
    // by zero, and without contacts the point stays at the origin.
    point /= static_cast<float>(std::max<std::size_t>(collision.contacts.size(), 1));

    Object& other = Tagged(collision.other);
    GameManager& manager = *GameManager::Instance;
    if (other.tag == kCarTag) {
        manager.PlayHitParticle(point, false);
        AudioManager::audioManagerinstance->PlayCarHitSfx();
    } else if (other.tag == kObstacleTag) {
        AudioManager::audioManagerinstance->PlayObstacleHitSfx();
        manager.PlayHitParticle(point, true);
        // Shaking the child, where there is one, leaves the tagged object's own position alone.
        Object* shown = other.Find("model");
        Tweens::ShakePosition(shown ? *shown : other, Vec3(kObstacleShakeStrength, 0, kObstacleShakeStrength),
                              kObstacleShakeSeconds, {.vibrato = 1});
    } else {
        manager.uiInstance->GameEnd();
        HapticManager::DoVibrate(kCrashVibration);
        return;
    }
    if (Player* car = Self().Get<Player>()) {
        const Player* bumper = other.Get<Player>();
        // Only a bumper that is itself driving cancels this car's backing off. An obstacle without
        // a Player gives null here and cancels nothing.
        if (bumper && bumper->IsDriving()) car->StopBackingOff();
        car->OnCollisionFeedback();
    }
    HapticManager::DoVibrate(kBumpVibration);
}

}  // namespace ParkingJam::Scripts
