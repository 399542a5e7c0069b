/*
 * Turns a pointer drag into the car's motion. A press sets the anchor; while the pointer is held
 * and control is on, ReadDrag blends a direction, Turn swings the car toward it and Drive steps
 * forward. `_canMove` is cleared every frame and must pass both ReadDrag and Drive, so IsMoving is
 * true only when the car really took its step.
 */
#include "minigames/car_attack/joystick_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "minigames/car_attack/ai_car.h"

namespace Game::Controllers {
namespace {

/// The car aims this many degrees for each second of the frame to the right of the drag.
constexpr float kYawLead = 360;

}  // namespace

void JoystickController::Bind(Binder& settings) {
    settings.Value("_speed", _speed);
    settings.Value("_positionSmoothingFactor", _positionSmoothingFactor);
    settings.Value("_rotationSmoothingFactor", _rotationSmoothingFactor);
    settings.Value("_turnThreshold", _turnThreshold);
    settings.Value("_sensitivity", _sensitivity);
    settings.Value("_groundLayerMask", _groundLayerMask);
    settings.Link("_rayOrigin", _rayOrigin);
}

void JoystickController::OnCreate() {
    CarAttack::LevelStartCarBattle::OnLevelStart.Subscribe(this, &JoystickController::GameManager_OnLevelStart);
    CarAttack::TimerCarAttack::OnTimerEnd.Subscribe(this, &JoystickController::DisableControl);
    CarAttack::AiCar::OnLevelFail.Subscribe(this, &JoystickController::DisableControl);
}

void JoystickController::OnFrame() {
    if (Input::PointerPressed()) _startPosition = Input::PointerPosition();
    _canMove = false;
    if (_canControl && Input::PointerHeld()) ReadDrag(Input::PointerPosition());
    if (!_canMove) return;
    Turn();
    Drive();
}

void JoystickController::ReadDrag(Vec2 _currentPosition) {
    const float length = glm::distance(_currentPosition, _startPosition);
    _canMove = length > _turnThreshold;
    if (!_canMove) return;
    if (length > _sensitivity) _startPosition = _currentPosition - _sensitivity * Vec2(_direction);
    const Vec2 _currentDirection = Normalized(_currentPosition - _startPosition);
    // Each frame closes a fixed share of the gap. At a factor of 0.5, a drag straight up takes z
    // from 0 to 0.5, then to 0.75.
    _direction = Lerp(_direction, Vec3(_currentDirection.x, 0, _currentDirection.y), _positionSmoothingFactor);
}

void JoystickController::Turn() const {
    const Quat heading = LookRotation(_direction);
    // Opposite drags can blend to zero, which gives no heading, so the car then keeps its
    // rotation.
    if (_direction == kZero || Self().Rotation() == heading) return;
    // The lead depends on the frame's length: at 60 frames a second it is 360 / 60 = 6 degrees.
    const Quat aim = heading * AngleAxis(kYawLead * Time::Delta(), kUp);
    Self().SetRotation(Slerp(Self().Rotation(), aim, _rotationSmoothingFactor));
}

void JoystickController::Drive() {
    const float step = _speed * Time::Delta();
    QueryFilter ground{.layers = 0};
    // Each layer number becomes one bit: 8 sets bit 8, which is 256. The mask by 31 keeps the
    // shift within 32 bits, beyond which it would be undefined.
    for (const int layer : _groundLayerMask) ground.layers |= 1u << (layer & 31);
    // The ray is only as long as this frame's step, so a wall further off does not stop the car
    // yet. A hit on something without the "Wall" tag does not stop it either.
    const auto hit = Physics::Raycast({_rayOrigin->Position(), Self().Forward()}, step, ground);
    _canMove = !hit || hit->collider->Self().tag != "Wall";
    if (_canMove) Self().Translate(kForward * step);
}

}  // namespace Game::Controllers
