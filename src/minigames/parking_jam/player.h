#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace ParkingJam::Scripts {

/// A parked car. It lies along one of the park's two axes, and drives along it when swiped.
class Player : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void SetMovementandDirection(Vec3 direction, bool move);
    /// Back to standing still under the game's control, no longer the car in hand.
    void StopPhysicsBasedMovement();
    /// The driven car stops and backs off, as far as there is room; a car that was hit shakes and pulls a face.
    void OnCollisionFeedback();
    /// Starts or stops the engine show as `shallPlay` says.
    void PlayParticlesAndSmokeAnimation();

    /// Ends a shake at once, where it began: another that started part way through would end off the car's place.
    void Settle();

    /// A car that backs off after a bump stops where another that is driving meets it, rather than push on into it.
    void StopBackingOff() const;
    bool IsDriving() const { return isSelectedCar && shallMove; }

    /// Reads the car's heading: within 10 degrees of 90 or 270 it lies across the park.
    static bool IsHorizontal(float heading);

    Ref<Body> rigidBody;
    bool verticalSwipe = false;
    bool horizontalSwipe = false;
    Vec3 movementDirection{0};
    bool shallMove = false;
    bool isSelectedCar = false;
    bool shallPlay = false;  ///< The engine show is on.

private:
    void ShowEmoji();
    /// How far the car can back off, up to half a unit.
    float RoomBehind() const;

    float movementSpeed = 12;  ///< Units a second.
    std::vector<Ref<ParticleSystem>> smokeparticles;
    Ref<Animator> carAnimator;  ///< May be empty.
    Ref<AudioSource> carEngineSfxSource;
    Ref<Object> model;  ///< What is drawn.
    Tween shake, backOff;
};

}  // namespace ParkingJam::Scripts
