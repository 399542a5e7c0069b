#pragma once

#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace ParkingJam::Scripts {

/// The exit gate: it swings open for whatever drives into its trigger, then closes, and cheers the car through.
class GateOpenManager : public Component {
public:
    void Bind(Binder& settings) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Swing();
    Routine Cheer();

    Ref<Object> Gate;
    Ref<ParticleSystem> carPassConfetti;
};

}  // namespace ParkingJam::Scripts
