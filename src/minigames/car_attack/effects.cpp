/*
 * Answers two kinds of event with effects. A part sent flying slows time and zooms the camera in
 * and out; a level gained by the player backs the camera away and spawns a popup. Further parts
 * are ignored while time is slowed, but each of them starts the zoom afresh.
 */
#include "minigames/car_attack/effects.h"

#include "minigames/car_attack/ai_car.h"
#include "minigames/car_attack/car_parts.h"

namespace CarAttack {
namespace {

constexpr float kZoomHoldSeconds = 0.1f;
constexpr float kBackAwaySeconds = 0.5f;

constexpr float kPopupScale = 0.07716837f;
constexpr float kPopupGrowSeconds = 0.2f;
constexpr float kPopupRise = 5;
constexpr float kPopupRiseSeconds = 0.3f;
constexpr float kPopupSeconds = 1.2f;

}  // namespace

void SlowMoManager::OnFirstFrame() {
    CarParts::CarDestroyedEvent.Subscribe(this, &SlowMoManager::HandleCarDestroyed);
}

void SlowMoManager::OnDisable() {
    CarParts::CarDestroyedEvent.Unsubscribe(this);
}

void SlowMoManager::HandleCarDestroyed() {
    // The event comes once for each part, so one car can call this many times in a row. Without
    // the check, overlapping routines would each set the scale back to 1 at their own time.
    if (!isSlowMotionActive) Start(SlowMotion());
}

Routine SlowMoManager::SlowMotion() {
    isSlowMotionActive = true;
    Time::SetScale(slowMotionTimeScale);
    // The wait runs on slowed time: 0.3 seconds at a scale of 0.2 last 1.5 real seconds.
    co_await Seconds(slowMotionDuration);
    Time::SetScale(1);
    isSlowMotionActive = false;
}

void ZoomInEffect::Bind(Binder& settings) {
    settings.Link("virtualCamera", virtualCamera);
    settings.Value("_yAmount", _yAmount);
    settings.Value("_zAmount", _zAmount);
    settings.Value("zoomInFOV", zoomInFOV);
    settings.Value("zoomOutFOV", zoomOutFOV);
    settings.Value("zoomDuration", zoomDuration);
}

void ZoomInEffect::OnEnable() {
    CarParts::CarDestroyedEvent.Subscribe(this, &ZoomInEffect::HandleCarDestroyed);
    AiCar::OnPlayerLevelIncreased.Subscribe(this, &ZoomInEffect::ZoomIn);
}

void ZoomInEffect::OnDisable() {
    CarParts::CarDestroyedEvent.Unsubscribe(this);
    AiCar::OnPlayerLevelIncreased.Unsubscribe(this);
}

void ZoomInEffect::HandleCarDestroyed() {
    // The running zoom is stopped first, so that two routines never write the field of view in
    // turn. ZoomTo starts from the present value, so a restart does not jump.
    zoom.Stop();
    zoom = Start(Zoom());
}

void ZoomInEffect::ZoomIn() {
    Vec3& offset = virtualCamera->followOffset;
    Tweens::Value(virtualCamera, offset, offset + Vec3(0, _yAmount, _zAmount), kBackAwaySeconds);
}

Routine ZoomInEffect::Zoom() {
    co_await ZoomTo(zoomInFOV);
    co_await Seconds(kZoomHoldSeconds);
    co_await ZoomTo(zoomOutFOV);
}

Routine ZoomInEffect::ZoomTo(float fieldOfView) {
    const float from = virtualCamera->fieldOfView;
    for (float elapsed = 0; elapsed < zoomDuration; elapsed += Time::Delta()) {
        virtualCamera->fieldOfView = Lerp(from, fieldOfView, elapsed / zoomDuration);
        co_await NextFrame();
    }
    // The loop's last step falls short of the goal, so the exact value is set here. A duration of
    // zero skips the loop and lands here at once.
    virtualCamera->fieldOfView = fieldOfView;
}

void PopUp::Bind(Binder& settings) {
    settings.Required("_popupPrefab", _popupPrefab);
    settings.Link("_popUpPos", _popUpPos);
}

void PopUp::OnFirstFrame() {
    AiCar::OnPlayerLevelIncreased.Subscribe(this, &PopUp::SpawnPopup);
}

void PopUp::SpawnPopup() {
    Object& popup = SpawnAt(_popupPrefab, _popUpPos->Position());
    popup.SetLocalScale(0);
    Tweens::Scale(popup, kPopupScale, kPopupGrowSeconds);
    Tweens::MoveY(popup, popup.Position().y + kPopupRise, kPopupRiseSeconds);
    // The longer tween takes 0.3 of these 1.2 seconds, which leaves about 0.9 to read the popup at
    // rest.
    popup.Destroy(kPopupSeconds);
}

}  // namespace CarAttack
