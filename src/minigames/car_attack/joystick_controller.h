#pragma once

#include "engine/prelude.h"

namespace Game::Controllers {

/// Drives the player's car the way the finger is dragged from where it came down. Up the screen is forward in the
/// world.
class JoystickController : public Component {
public:
    void EnableControl() { _canControl = true; }
    void DisableControl() { _canControl = _canMove = false; }
    void GameManager_OnLevelStart() { EnableControl(); }

    bool HasControl() const { return _canControl; }
    bool IsMoving() const { return _canMove; }
    /// Where the drag is measured from, in screen units.
    Vec2 Anchor() const { return _startPosition; }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void ReadDrag(Vec2 _currentPosition);
    void Turn() const;
    void Drive();

    float _speed = 5;  ///< Units a second.
    float _positionSmoothingFactor = 0.5f;
    float _rotationSmoothingFactor = 0.25f;
    float _turnThreshold = 10;  ///< Screen units of drag that do not yet move the car.
    float _sensitivity = 1000;  ///< Screen units of drag beyond which the anchor comes along.
    Ref<Object> _rayOrigin;
    std::vector<int> _groundLayerMask;  ///< The layers that walls are on.

    Vec2 _startPosition{0};
    Vec3 _direction{0};
    bool _canMove = false;
    bool _canControl = false;
};

}  // namespace Game::Controllers
