#pragma once

#include <optional>

#include "engine/camera_rig/virtual_camera.h"
#include "engine/tween/ease.h"

namespace Engine {

class Camera;

/// Puts the camera of its object where the live virtual camera of the highest priority stands, after every move of
/// the frame. When another one takes over, the picture blends from wherever it was. The template key "cameraBrain".
class CameraBrain : public Component {
public:
    float blendSeconds = 1;  ///< 0 cuts.
    Ease blendEase = Ease::InOutSine;

    /// The virtual camera shown, once a frame has passed.
    const VirtualCamera* Live() const { return live.Get(); }
    bool IsBlending() const { return blendFrom.has_value(); }
    /// The pose given to the camera in the last frame.
    const CameraPose& Shown() const { return shown; }

    /// Of the live virtual cameras, the one of the highest priority; of equals, the one made last.
    static VirtualCamera* Choose();
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);

    void Bind(Binder& settings) override;
    void OnLateFrame() override;

private:
    Ref<VirtualCamera> live;
    std::optional<CameraPose> blendFrom;
    float blendTime = 0;  ///< Unscaled seconds since the blend began.
    CameraPose shown;
};

/// The template keys "virtualCamera" and "cameraBrain".
void RegisterCameraRigComponents();

}  // namespace Engine
