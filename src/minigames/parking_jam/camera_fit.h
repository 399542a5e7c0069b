#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace ParkingJam::Scripts {

/// Keeps the whole car park in view on any screen: a screen narrower than the one it was framed on gets a wider lens,
/// so that the roads at the sides stay in the picture.
class CameraFit : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    void Fit();

    float fieldOfView = 48;      ///< Degrees, upright, on a screen of `framedOn`.
    float framedOn = 9.0f / 16;  ///< Width over height.
    Ref<Camera> lens;
};

}  // namespace ParkingJam::Scripts
