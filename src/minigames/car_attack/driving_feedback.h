#pragma once

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "minigames/car_attack/joystick_controller.h"

namespace CarAttack {

/// Answers the finger: a stick drawn under it, the engine's note, and dust behind the wheels.
class DrivingFeedback : public Component {
public:
    void Bind(Binder& settings) override;
    void OnLateFrame() override;

private:
    void ShowStick(bool steering) const;

    Ref<Game::Controllers::JoystickController> driver;
    Ref<Object> stick;
    Ref<Object> knob;
    Ref<AudioSource> engine;
    Ref<ParticleSystem> wheelDust;
};

}  // namespace CarAttack
