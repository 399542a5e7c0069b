#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace Engine {

class PaintableTexture;

/// Paints where the pointer, held down, meets a paintable through the main camera. Each frame it sweeps the brush
/// from where the finger was to where it is, so a fast stroke leaves no gaps. The template key is "decalPainter", with
/// `radius` (world units), `hardness`, `strength` (how far a frame's pass goes toward the colour, at 60 a second) and
/// `look`: the look of the paintable that it paints, until a texture is given to its blend.
class DecalPainter : public Component {
public:
    /// Paints the pixels of `texture`, which shares the paintable's layout, in place of a look.
    void setCustomTexture(TexturePtr texture) { blendTexture = std::move(texture); }
    const TexturePtr& CustomTexture() const { return blendTexture; }

    void Bind(Binder& settings) override;
    void OnDisable() override { last.reset(); }
    void OnFrame() override;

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
