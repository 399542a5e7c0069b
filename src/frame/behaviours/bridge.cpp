/*
 * Opens the way when the player enters the trigger: the button sinks, the blocking collider hides
 * and tweens turn the gate or bridge. IsGate decides both which links are bound and which are used
 * on contact, so it must be read before them.
 */
#include "frame/behaviours/bridge.h"

#include "engine/physics/collider.h"
#include "frame/sound_manager.h"

namespace {

constexpr float kPressedHeight = -0.315f;
constexpr float kPressSeconds = 0.1f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kOpenDegrees = 90;

}  // namespace

void Bridge::Bind(Binder& settings) {
    settings.Value("IsGate", IsGate);
    settings.Link("Bridge_Collider", Bridge_Collider);
    if (IsGate) {
        settings.Link("gate1", gate1);
        settings.Link("gate2", gate2);
    } else {
        settings.Link("Bridges", Bridges);
    }
}

void Bridge::OnTriggerEnter(Collider& other) {
    if (other.Self().tag != "Player") return;
    SoundManager::Play(&SoundManager::ButtonSFX);
    Tweens::MoveLocalY(Self().Child(0), kPressedHeight, kPressSeconds);
    // The blocker goes at once, without waiting for the 0.2 seconds of opening.
    Bridge_Collider->Hide();
    if (IsGate) {
        SoundManager::Play(&SoundManager::GateOpenSFX);
        Tweens::RotateLocal(gate1, {0, -kOpenDegrees, 0}, kOpenSeconds);
        Tweens::RotateLocal(gate2, {0, kOpenDegrees, 0}, kOpenSeconds);
    } else {
        Tweens::Rotate(Bridges, kZero, kOpenSeconds);
    }
}
