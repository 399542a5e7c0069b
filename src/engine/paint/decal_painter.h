#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace Engine {

class PaintableTexture;
struct Ray;
struct RayHit;

/// Paints where its owner's ray meets a paintable: the owner casts one ray a frame for everything the finger does and
/// hands the hit on. Each stroke sweeps the brush from where the last one was, so a fast stroke leaves no gaps. The
/// template key is "decalPainter", with `radius` (world units), `hardness`, `strength` (how far a frame's pass goes
/// toward the colour, at 60 a second) and `look`: the look of the paintable that it paints, until a texture is given
/// to its blend.
class DecalPainter : public Component {
public:
    /// Paints the pixels of `texture`, which shares the paintable's layout, in place of a look.
    void setCustomTexture(TexturePtr texture) { blendTexture = std::move(texture); }
    const TexturePtr& CustomTexture() const { return blendTexture; }

    /// This frame's stroke, where `ray` met `hit`; a hit on anything but a paintable lifts the brush.
    void Stroke(const Ray& ray, const RayHit& hit);
    /// The finger has left the surface: the next stroke starts afresh.
    void Lift() { last.reset(); }

    void Bind(Binder& settings) override;
    void OnDisable() override { Lift(); }

    float radius = 0.3f;
    float hardness = 0.45f;
    float strength = 0.35f;

private:
    struct Touch {
        Ref<PaintableTexture> target;
        Vec3 point{0};  ///< In the target's own space.
    };

    std::string look;
    TexturePtr blendTexture;
    std::optional<Touch> last;
};

}  // namespace Engine
