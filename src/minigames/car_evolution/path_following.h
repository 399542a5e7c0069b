#pragma once

#include "engine/path/bezier_path.h"
#include "engine/prelude.h"

namespace Game::Controllers {

/// Moves the car's root along the track on its own and keeps its forward speed: acceleration, the slow-down after a
/// bad gate, the nitrous boost, and the stops for the drag-race countdown and the drift.
class PathFollower : public Component {
public:
    void StartFollowing() { _canFollow = true; }
    void StopFollowing() { _canFollow = false; }
    void SetTopSpeed(float speed) { _speed = speed; }
    float TopSpeed() const { return _speed; }
    float CurrentSpeed() const { return _currentSpeed; }
    float DistanceTravelled() const { return _distanceTravelled; }
    const BezierPath* Path() const { return _path.Get(); }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// One frame of `dt` scaled seconds.
    void FollowPath(float dt);

private:
    void HandleGoodPartsGateEntry();
    void HandleBadPartsGateEntry();
    void HandleNOSCollection(float duration, float fov, float speedLineIncrement);
    void HandleDragRaceStart();
    Routine EndBoost(float duration);
    void OnPathChanged();

    Ref<BezierPath> _path;
    EndOfPath _endOfPathInstruction = EndOfPath::Stop;
    float _speed = 5;            ///< Top speed, path units a second.
    float _minimumSpeed = 0;     ///< Path units a second.
    float _speedMultiplier = 5;  ///< Acceleration, path units a second squared.
    float _currentSpeed = 0;
    float _distanceTravelled = 0;
    bool _canFollow = false;
    bool _hasReachedEnd = false;
    bool _isDecreasingSpeed = false;
    float _decreaseMultiplier = 1;  ///< Grows while slowed, and is kept for the next bad gate.
    bool _isGoodGatePassed = false;
    float _duration = 0;  ///< Seconds of the last boost.
};

enum class ControllerTypes { Keyboard = 0, Mobile = 1 };

/// Shifts the car sideways within its corridor, by drag or by the keyboard, and tilts it as it goes.
class RunnerController : public Component {
public:
    static constexpr float kTouchGainAfterGoodGate = 0.55f;
    static constexpr float kTouchGainAfterBadGate = 0.2f;

    float TouchSpeed() const { return _touchSpeed; }
    void SetTouchSpeed(float speed) { _touchSpeed = speed; }
    bool CanControl() const { return _canControl; }

    void EnableControl() { _canControl = true; }
    void DisableControl() { _canControl = false; }
    void ResetControl() { _touchSpeed = kTouchGainAfterGoodGate; }
    void SlowControl() { _touchSpeed = kTouchGainAfterBadGate; }
    void ResetClamp();
    void ResetX();
    void TakeAwayPlayerControl();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// One touch's horizontal move of `dx` pixels on a screen `screenWidth` pixels wide, in a frame of `dt` seconds.
    void SteerByTouch(float dx, float screenWidth, float dt);
    /// The keyboard's axis, smoothed and raw, in a frame of `dt` seconds.
    void SteerByKeyboard(float smoothed, float raw, float dt);

private:
    void HandleControl();
    void HandleTouchInput();
    void Tilt(Vec3 angles) const;

    ControllerTypes _controllerTypes = ControllerTypes::Mobile;
    Ref<Object> _playerChild;
    Ref<Object> _playerVisual;
    float _horizontalMovementRange = 2;
    float _horizontalMovementRangeNeg = -2;
    float _horizontalRotationRange = 10;       ///< Degrees.
    float _horizontalRotationDuration = 0.1f;  ///< Seconds.
    float _touchSpeed = 0.06f;
    float _keyboardSpeed = 10;  ///< Units a second at a full axis.
    float _positionX = 0;
    bool _isTouching = false;
    bool _canControl = false;
};

}  // namespace Game::Controllers

namespace Game {

/// Drives the drag-race rival along its own lane once the race starts. It does not hear the player's taps.
class NPCPathFollower : public Component {
public:
    float CurrentSpeed() const { return _currentSpeed; }
    float TopSpeed() const { return _speed; }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void FollowPath(float dt);

private:
    void OnPathChanged();

    Ref<BezierPath> _path;
    EndOfPath _endOfPathInstruction = EndOfPath::Stop;
    float _speed = 10;
    float _speedMultiplier = 5;
    float _currentSpeed = 0;
    float _distanceTravelled = 0;
    bool _canFollow = false;
};

}  // namespace Game
