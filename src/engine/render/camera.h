#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace Engine {

/// What a camera draws over.
enum class Backdrop {
    Sky,
    Color,
    Transparent,  ///< For a render texture that shows a model over the interface.
    None,         ///< What cameras of lesser depth have drawn.
};

/// Looks along its object's forward axis. The template key is "camera".
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Of the shown cameras that draw to the screen, the one tagged "MainCamera", or else the one drawn first.
    static Ref<Camera> Main();
    /// Every shown, enabled camera in drawing order: those with a target first, then by depth.
    static std::vector<Camera*> InDrawingOrder();

    Lens lens;
    std::uint32_t layerMask = ~0u;  ///< One bit for each layer that it sees.
    float depth = 0;                ///< Greater is drawn later.
    Backdrop backdrop = Backdrop::Sky;
    Color background = kBlack;        ///< For `Backdrop::Color`.
    Area viewport{Vec2(0), Vec2(1)};  ///< Its share of the screen or of its target.
    RenderTexturePtr target;          ///< None for the screen.
    /// The camera disables itself after the next frame that is drawn. Enable it again for another picture.
    bool renderOnce = false;
    /// What it paints opaque in every frame, in screen units: the cameras drawn before it leave that part out.
    std::optional<Area> cover;

    bool Sees(int layer) const { return ((layerMask >> layer) & 1u) != 0; }
    View CurrentView() const;

    // Screen points are in screen units, or in pixels of the target. Their z is the depth in front of the camera.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;

private:
    /// Where its picture lies, in the units of screen points.
    Area Frame() const;
};

}  // namespace Engine
