#include "engine/render/kept_cover.h"

#include "engine/core/screen.h"

namespace Engine {
namespace {

/// Kept in part, pixels are not worth the parts' drawing where they would keep less than this share of them.
constexpr float kLeastShareKept = 0.25f;

int PixelsIn(PixelRegion region) {
    return region.Size().x * region.Size().y;
}

}  // namespace

std::vector<PixelRegion> KeptCover::Keeps(PixelRegion pixels, std::optional<Gl::ScenePass::Drawing> drawing,
                                          std::optional<PixelRegion> overlayChanges) {
    std::optional<PixelRegion> changed;
    if (kept && drawing && kept->pixels == pixels) {
        changed = *drawing == kept->drawing ? std::optional(PixelRegion{}) : drawing->ChangesSince(kept->drawing);
        // Where the overlay's last drawing stands on them, they are kept only where it paints as it did.
        if (changed && overlayOver)
            changed = overlayChanges ? std::optional(changed->Joined(*overlayChanges)) : std::nullopt;
    }
    painted = true;
    keptNow.clear();
    if (changed) {
        keptFrom = pixels;
        afresh = changed->Meet(pixels);
        keptNow = Around(pixels, afresh);
        int area = 0;
        for (const PixelRegion& part : keptNow) area += PixelsIn(part);
        if (static_cast<float>(area) < kLeastShareKept * static_cast<float>(PixelsIn(pixels))) keptNow.clear();
    }
    if (drawing && !pixels.IsEmpty()) {
        kept = Kept{pixels, std::move(*drawing)};
    } else {
        kept.reset();
    }
    return keptNow;
}

std::optional<KeptCover::Standing> KeptCover::OverlayStands() const {
    // Kept this frame, they hold the overlay's last drawing even if something paints over them since.
    if (!overlayOver || keptNow.empty()) return std::nullopt;
    return Standing{keptFrom, afresh};
}

void KeptCover::Painted(PixelRegion region) {
    if (kept && !region.Meet(kept->pixels).IsEmpty()) kept.reset();
}

void KeptCover::Painted(const Overlay& overlay, IVec2 size) {
    overlayOver = false;
    if (!kept) return;
    const Vec2 scale = Vec2(size) / Screen::Size();
    const std::vector<OverlayVertex>& vertices = overlay.Vertices();
    const std::vector<std::uint32_t>& indices = overlay.Indices();
    for (std::size_t i = 0; !overlayOver && i + 2 < indices.size(); i += 3) {
        Vec2 low(vertices[indices[i]].position), high = low;
        bool seen = false;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const OverlayVertex& vertex = vertices[indices[corner]];
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            seen |= vertex.color != Color32{0, 0, 0, 0};
        }
        // A triangle wholly clear changes no pixel, such as the area of a button that shows nothing.
        const PixelRegion covered{IVec2(glm::floor(low * scale)) - 1, IVec2(glm::ceil(high * scale)) + 1};
        overlayOver = seen && !covered.Meet(kept->pixels).IsEmpty();
    }
}

void KeptCover::EndFrame() {
    if (!painted) kept.reset();
}

}  // namespace Engine
