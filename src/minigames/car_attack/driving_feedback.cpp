/*
 * Reads the driver's state each late frame and turns it into the on-screen stick, the engine's
 * sound and the wheel dust.
 */
#include "minigames/car_attack/driving_feedback.h"

#include "engine/input/input.h"

namespace CarAttack {
namespace {

constexpr float kKnobReach = 100;  ///< Screen units.
constexpr float kIdlePitch = 0.7f;
constexpr float kDrivingPitch = 1.25f;
constexpr float kPitchRate = 2;  ///< A second.

}  // namespace

void DrivingFeedback::Bind(Binder& settings) {
    settings.Link("driver", driver);
    settings.Link("stick", stick);
    settings.Link("knob", knob);
    settings.Link("engine", engine);
    settings.Link("wheelDust", wheelDust);
}

void DrivingFeedback::OnLateFrame() {
    const bool running = driver && driver->HasControl();
    const bool moving = running && driver->IsMoving();
    ShowStick(running && Input::PointerHeld());
    engine->mute = !running;
    // The unscaled clock keeps this glide at full speed during slow motion: 0.7 to 1.25 at 2 a
    // second takes about 0.28 seconds.
    engine->pitch = MoveTowards(engine->pitch, moving ? kDrivingPitch : kIdlePitch, kPitchRate * Time::UnscaledDelta());
    if (wheelDust) moving ? wheelDust->Play() : wheelDust->Stop();
}

void DrivingFeedback::ShowStick(bool steering) const {
    stick->SetActive(steering);
    if (!steering) return;
    const Vec3 anchor(driver->Anchor(), 0);
    stick->SetPosition(anchor);
    // The knob follows the pointer for at most 100 units: a drag of 250 still draws it 100 from
    // the anchor.
    knob->SetPosition(MoveTowards(anchor, Vec3(Input::PointerPosition(), 0), kKnobReach));
}

}  // namespace CarAttack
