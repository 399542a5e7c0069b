#pragma once

#include "engine/prelude.h"

namespace Tools::Helpers {

/// Spins its object about its own axes.
class Rotator : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Value("_rotationAxis", _rotationAxis);
        settings.Value("_rotationSpeed", _rotationSpeed);
    }
    void OnFrame() override { Self().Rotate(_rotationAxis * _rotationSpeed * Time::Delta()); }

private:
    Vec3 _rotationAxis = kForward;
    float _rotationSpeed = 50;  ///< Degrees a second.
};

}  // namespace Tools::Helpers
