/*
 * Carries the car down the track, steers it across the road and runs the drag-race rival.
 * PathFollower turns a speed into a distance along the path each frame and places its own object
 * there, while RunnerController shifts a child object sideways and tilts a separate visual. The
 * two share no fields and meet through game events: level start switches both on, gates change
 * their pace, and the race and drift triggers halt them. They subscribe on the first frame, and
 * their follow and control flags stay off until an event or an outside call sets them.
 */
#include "minigames/car_evolution/path_following.h"

#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "minigames/car_evolution/drag_race.h"
#include "minigames/car_evolution/game_manager.h"
#include "minigames/car_evolution/track.h"

namespace Game::Controllers {
namespace {

constexpr float kBoostSpeed = 5;     ///< Added to the top speed while a nitrous lasts.
constexpr float kTiltThreshold = 2;  ///< Pixels of drag in a frame that tilt the car.
constexpr float kKeyboardLeftBound = -3.5f;
constexpr float kCentringSeconds = 0.1f;

using Managers::GameManager;

}  // namespace

void PathFollower::Bind(Binder& settings) {
    settings.OptionalLink("_path", _path);
    settings.Value("_endOfPathInstruction", _endOfPathInstruction);
    settings.Value("_speed", _speed);
    settings.Value("_minimumSpeed", _minimumSpeed);
    settings.Value("_speedMultiplier", _speedMultiplier);
}

void PathFollower::OnFirstFrame() {
    // A track found by name replaces the linked one; the link stays in use when there is no such
    // object or it carries no BezierPath.
    if (Object* track = FindObject("Path")) {
        if (auto* path = track->Get<BezierPath>()) _path = path;
    }
    if (const auto game = GameManager::Instance()) game->OnLevelStart.Subscribe(this, &PathFollower::StartFollowing);
    CarEvolution::GoodGates::OnGoodPartsGateEntry.Subscribe(this, &PathFollower::HandleGoodPartsGateEntry);
    CarEvolution::BadGates::OnBadPartsGateEntry.Subscribe(this, &PathFollower::HandleBadPartsGateEntry);
    NOS::OnNOSCollection.Subscribe(this, &PathFollower::HandleNOSCollection);
    // Stopping clears only the follow flag. The current speed is kept, so the car resumes at the
    // pace it had when it was halted.
    DragRaceTrigger::OnDragRacePreparation.Subscribe(this, [this](const std::function<void()>&) { StopFollowing(); });
    DragRaceTrigger::OnDragRaceStart.Subscribe(this, &PathFollower::HandleDragRaceStart);
    DriftTrigger::OnDrifting.Subscribe(this, [this](Vec3, Vec3, const std::function<void()>&) { StopFollowing(); });
    // Without a path the events are still heard, but FollowPath returns at once and the car stays
    // where it is.
    if (!_path) return;
    _path->updated.Subscribe(this, &PathFollower::OnPathChanged);
    // The car waits for the start where the track begins.
    _path->Place(Self(), _distanceTravelled, _endOfPathInstruction);
}

void PathFollower::OnFrame() {
    if (_canFollow) FollowPath(Time::Delta());
}

void PathFollower::FollowPath(float dt) {
    if (_hasReachedEnd || !_path) return;
    if (_isDecreasingSpeed) {
        // The braking grows the longer it lasts. With a multiplier of 5 and frames of 0.1 s, a car
        // at 5 drops by 0.5 to 4.5, then by 0.55 to 3.95. Taking the larger of the two speeds as
        // the upper bound keeps std::clamp's bounds in order even when the top speed is set below
        // the minimum.
        _currentSpeed = std::clamp(_currentSpeed - _speedMultiplier * _decreaseMultiplier * dt, _minimumSpeed,
                                   std::max(_speed, _minimumSpeed));
        _decreaseMultiplier += dt;
    } else if (_isGoodGatePassed || _currentSpeed < _speed) {
        // After a good gate the speed also falls back to the top speed when a boost has ended.
        _currentSpeed =
            std::clamp(_currentSpeed + _speedMultiplier * dt, _minimumSpeed, std::max(_speed, _minimumSpeed));
    }
    // The distance uses the speed just worked out, so a gate or a boost is felt in the same frame
    // that changes the speed.
    _distanceTravelled += _currentSpeed * dt;
    _path->Place(Self(), _distanceTravelled, _endOfPathInstruction);
    if (_distanceTravelled >= _path->Length()) {
        // The flag stops later frames before they move the car or report again, so the level is
        // completed once however long the car stands at the end.
        _hasReachedEnd = true;
        if (const auto game = GameManager::Instance()) game->LevelComplete();
    }
}

void PathFollower::HandleGoodPartsGateEntry() {
    // The gate handlers set both flags as a pair, so the latest gate decides the branch in
    // FollowPath. Before the first gate both are false and the car simply accelerates to its top
    // speed.
    _isGoodGatePassed = true;
    _isDecreasingSpeed = false;
}

void PathFollower::HandleBadPartsGateEntry() {
    _isDecreasingSpeed = true;
    _isGoodGatePassed = false;
}

void PathFollower::HandleNOSCollection(float duration, float /*fov*/, float /*speedLineIncrement*/) {
    _duration = duration;
    // The boost raises the limit, not the speed itself, which still has to climb at the usual
    // acceleration. Each pickup adds its own 5 and starts its own timer, so two that overlap lift
    // a top speed of 5 to 10 and then 15, and it steps back as each one ends.
    _speed += kBoostSpeed;
    Start(EndBoost(duration));
}

void PathFollower::HandleDragRaceStart() {
    // The taps set the top speed from here on, so a bad gate before the strip must not hold the car at its least
    // speed; and the car follows that speed down as well as up, whichever gate it took last.
    _isDecreasingSpeed = false;
    _isGoodGatePassed = true;
    StartFollowing();
}

Routine PathFollower::EndBoost(float duration) {
    co_await Seconds(duration);
    // Takes off the same amount that was added instead of restoring a saved speed, so other boosts
    // still running keep their share.
    _speed -= kBoostSpeed;
}

void PathFollower::OnPathChanged() {
    // A changed path can put the old distance at another place, so the distance is measured again
    // from where the car stands, which avoids a jump on the next frame.
    _distanceTravelled = _path->ClosestDistance(Self().Position());
}

void RunnerController::Bind(Binder& settings) {
    settings.Choice("_controllerTypes", _controllerTypes,
                    {{"Keyboard", ControllerTypes::Keyboard}, {"Mobile", ControllerTypes::Mobile}});
    settings.Link("_playerChild", _playerChild);
    settings.Link("_playerVisual", _playerVisual);
    settings.Value("_horizontalMovementRange", _horizontalMovementRange);
    settings.Value("_horizontalMovementRangeNeg", _horizontalMovementRangeNeg);
    settings.Value("_horizontalRotationRange", _horizontalRotationRange);
    settings.Value("_horizontalRotationDuration", _horizontalRotationDuration);
    settings.Value("_touchSpeed", _touchSpeed);
    settings.Value("_keyboardSpeed", _keyboardSpeed);
}

void RunnerController::OnFirstFrame() {
    if (const auto game = GameManager::Instance()) game->OnLevelStart.Subscribe(this, &RunnerController::EnableControl);
    // Gates alter only the gain for dragging; the keyboard speed stays the same after either kind.
    CarEvolution::GoodGates::OnGoodPartsGateEntry.Subscribe(this, &RunnerController::ResetControl);
    CarEvolution::BadGates::OnBadPartsGateEntry.Subscribe(this, &RunnerController::SlowControl);
    DragRaceTrigger::OnDragRacePreparation.Subscribe(this,
                                                     [this](const std::function<void()>&) { TakeAwayPlayerControl(); });
    GarageLineTrigger::OnGarageLineCross.Subscribe(this, &RunnerController::TakeAwayPlayerControl);
    DriftTrigger::OnDrifting.Subscribe(this, [this](Vec3, Vec3, const std::function<void()>&) { DisableControl(); });
    // This replaces the value read by Bind. Only SteerByKeyboard uses the left bound; SteerByTouch
    // mirrors the right-hand range instead.
    _horizontalMovementRangeNeg = kKeyboardLeftBound;
}

void RunnerController::OnFrame() {
    if (_canControl) HandleControl();
}

void RunnerController::HandleControl() {
    if (_controllerTypes == ControllerTypes::Keyboard) {
        // The eased axis moves the car; the keys as they are now tilt it, so that the tilt ends with the press.
        const float raw = static_cast<float>(Input::KeyHeld("d") || Input::KeyHeld("right")) -
                          static_cast<float>(Input::KeyHeld("a") || Input::KeyHeld("left"));
        SteerByKeyboard(Input::Axis("Horizontal"), raw, Time::Delta());
    } else {
        HandleTouchInput();
    }
}

void RunnerController::HandleTouchInput() {
    // The factor cancels out in the drag speed, which is a share of the screen width. It matters
    // for the tilt, whose threshold is in pixels.
    const float pixelsPerUnit = static_cast<float>(Screen::Viewport().size.x) / Screen::kWidth;
    const float screenPixels = Screen::kWidth * pixelsPerUnit;
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Ended:
                _isTouching = false;
                // A lifted finger sends no further moves, so the car has to be levelled here.
                Tilt(Vec3(0));
                break;
            case TouchPhase::Moved:
                SteerByTouch(touch.delta.x * pixelsPerUnit, screenPixels, Time::Delta());
                break;
            case TouchPhase::Began:
                _isTouching = true;
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void RunnerController::SteerByTouch(float dx, float screenWidth, float dt) {
    // A frame that took no time carries no speed of drag, and must not throw the car.
    if (dt > 0 && screenWidth > 0) {
        // The drag is taken as screen widths a second. A move of 54 pixels on a screen of 1080 in
        // 0.02 s is 2.5 widths a second, which at a gain of 0.55 shifts the car by 1.375 units.
        _positionX += _touchSpeed * (dx / screenWidth / dt);
        // The stored position is clamped, not just the one shown. Otherwise a drag past the edge
        // would pile up and the car would not answer until the finger had undone it.
        _positionX = std::clamp(_positionX, -_horizontalMovementRange, _horizontalMovementRange);
        Vec3 local = _playerChild->LocalPosition();
        local.x = _positionX;
        _playerChild->SetLocalPosition(local);
    }
    // Small moves of up to two pixels either way, zero aside, match no branch and leave the tilt
    // as it was, so a slow drag does not make the car flicker between angles.
    if (dx > kTiltThreshold) {
        Tilt(Vec3(0, 0, -_horizontalRotationRange));
    } else if (dx < -kTiltThreshold) {
        Tilt(Vec3(0, 0, _horizontalRotationRange));
    } else if (dx == 0) {
        Tilt(Vec3(0));
    }
}

void RunnerController::SteerByKeyboard(float smoothed, float raw, float dt) {
    Vec3 local = _playerChild->LocalPosition();
    // At a full axis and a speed of 10, a frame of 0.02 s moves the car 0.2 units; from 1.9 with a
    // right bound of 2 it stops at 2.
    local.x =
        std::clamp(local.x + smoothed * dt * _keyboardSpeed, _horizontalMovementRangeNeg, _horizontalMovementRange);
    _playerChild->SetLocalPosition(local);
    if (raw > Helpers::ConstUtils::KeyboardTiltThreshold) {
        Tilt(Vec3(0, _horizontalRotationRange, 0));
    } else if (raw < -Helpers::ConstUtils::KeyboardTiltThreshold) {
        Tilt(Vec3(0, -_horizontalRotationRange, 0));
    } else if (raw == 0) {
        Tilt(Vec3(0));
    }
}

void RunnerController::Tilt(Vec3 angles) const {
    Tweens::RotateLocal(_playerVisual, angles, _horizontalRotationDuration);
}

void RunnerController::ResetClamp() {
    _horizontalMovementRangeNeg = -2;
    _horizontalMovementRange = 2;
}

void RunnerController::ResetX() {
    // This slides the component's own object, not the child that steering moves. Control is off
    // meanwhile and returns after a second, long after the slide of 0.1 s is over.
    Tweens::MoveLocalX(Self(), 0, kCentringSeconds);
    DisableControl();
    After(1, &RunnerController::EnableControl);
}

void RunnerController::TakeAwayPlayerControl() {
    _canControl = false;
    // The running tweens must be killed before the new ones start: killed later, the return to the
    // centre would go with them, and left alive, an old tilt could pull against it.
    Tweens::KillAll(Self());
    Tweens::KillAll(*_playerVisual);
    if (Self().ChildCount() > 0) {
        if (auto* engine = Self().Child(0).GetInChildren<AudioSource>()) engine->SetEnabled(false);
    }
    Tweens::MoveLocal(Self(), Vec3(0), kCentringSeconds);
    Tweens::RotateLocal(_playerVisual, Vec3(0), kCentringSeconds);
}

}  // namespace Game::Controllers

namespace Game {

void NPCPathFollower::Bind(Binder& settings) {
    settings.Link("_path", _path);
    settings.Value("_endOfPathInstruction", _endOfPathInstruction);
    settings.Value("_speed", _speed);
    settings.Value("_speedMultiplier", _speedMultiplier);
}

void NPCPathFollower::OnFirstFrame() {
    // The rival waits for the race itself; level start does not move it.
    DragRaceTrigger::OnDragRaceStart.Subscribe(this, [this] { _canFollow = true; });
    _path->updated.Subscribe(this, &NPCPathFollower::OnPathChanged);
    _path->Place(Self(), 0, _endOfPathInstruction);
}

void NPCPathFollower::OnFrame() {
    if (_canFollow) FollowPath(Time::Delta());
}

void NPCPathFollower::FollowPath(float dt) {
    // Only acceleration happens here. At the default 5 a second squared the rival reaches its top
    // speed of 10 after two seconds and then holds it.
    if (_currentSpeed < _speed) _currentSpeed = std::clamp(_currentSpeed + _speedMultiplier * dt, 0.0f, _speed);
    _distanceTravelled += _currentSpeed * dt;
    // The distance goes on growing past the end of the lane, and the end-of-path setting decides
    // where that puts the rival.
    _path->Place(Self(), _distanceTravelled, _endOfPathInstruction);
}

void NPCPathFollower::OnPathChanged() {
    _distanceTravelled = _path->ClosestDistance(Self().Position());
}

}  // namespace Game
