#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/picture.h"

namespace Engine {

class PaintableTexture;

/// The share of a paintable's counted pixels that differ from a reference. The count follows each stroke, so it
/// costs only what the stroke touched. The template key is "changeCounter", with `paintable` (on this object or above,
/// if not named) and `tolerance`: how far a channel may move, of 255, before the pixel counts as changed.
class ChangeCounter : public Component {
public:
    /// The enabled counters of shown objects, oldest first.
    static const std::vector<ChangeCounter*>& AllActive();

    /// From 0 to 1; 0 while nothing counts.
    float Ratio() const { return counted > 0 ? static_cast<float>(changed) / static_cast<float>(counted) : 0.f; }
    std::size_t Changed() const { return changed; }
    std::size_t Counted() const { return counted; }
    PaintableTexture& Paintable() const { return *paintable; }

    /// What the pixels are compared with. Without one, the pixels as they were when the counter was made.
    void SetReference(Picture picture);
    /// The pixels that count: those whose alpha here reaches the paintable's counted alpha. Without one, the
    /// reference's alpha decides.
    void SetMask(Picture picture);
    /// Whether the pixel counts and has changed, as last counted.
    bool IsChangedAt(std::uint32_t pixel) const { return pixel < isChanged.size() && isChanged[pixel] != 0; }
    /// Whether this pixel differs enough from `reference`.
    bool Differs(Color32 now, Color32 reference) const;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Recount();
    void OnPainted(const std::vector<std::uint32_t>& pixels);

    Ref<PaintableTexture> paintable;
    int tolerance = 40;
    Picture reference;
    Picture mask;
    std::vector<std::uint8_t> isCounted;
    std::vector<std::uint8_t> isChanged;
    std::size_t counted = 0;
    std::size_t changed = 0;
};

}  // namespace Engine
