#include "engine/render/kept_cover.h"

#include "engine/core/screen.h"

namespace Engine {
bool KeptCover::Keeps(PixelRegion pixels, std::optional<Gl::ScenePass::Drawing> drawing) {
    const bool same = kept && drawing && kept->pixels == pixels && kept->drawing == *drawing;
    painted = true;
    keptNow = same;
    if (drawing && !pixels.IsEmpty()) {
        kept = Kept{pixels, std::move(*drawing)};
    } else {
        kept.reset();
    }
    return same;
}

void KeptCover::Painted(PixelRegion region) {
    if (kept && !region.Meet(kept->pixels).IsEmpty()) kept.reset();
}

void KeptCover::Painted(const Overlay& overlay, IVec2 size) {
    if (!kept) return;
    const Vec2 scale = Vec2(size) / Screen::Size();
    const std::vector<OverlayVertex>& vertices = overlay.Vertices();
    const std::vector<std::uint32_t>& indices = overlay.Indices();
    for (std::size_t i = 0; kept && i + 2 < indices.size(); i += 3) {
        Vec2 low(vertices[indices[i]].position), high = low;
        bool seen = false;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const OverlayVertex& vertex = vertices[indices[corner]];
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            seen |= vertex.color != Color32{0, 0, 0, 0};
        }
        // A triangle wholly clear changes no pixel, such as the area of a button that shows nothing.
        if (seen) Painted({IVec2(glm::floor(low * scale)) - 1, IVec2(glm::ceil(high * scale)) + 1});
    }
}

void KeptCover::EndFrame() {
    if (!painted) kept.reset();
}

}  // namespace Engine
