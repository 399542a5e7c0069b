#include "engine/ui/text.h"

#include "engine/core/screen.h"

namespace Engine {
namespace {

/// Glyphs are drawn at these sizes only, so that texts share them and a growing text needs few.
constexpr int kGlyphSizes[] = {16, 22, 30, 42, 58, 80, 112, 156, 220};
/// A glyph is shrunk a little on its way to the screen, which keeps it sharp between pixels.
constexpr float kOversampling = 1.15f;
constexpr float kSmallestScale = 0.5f;

}  // namespace

void Text::Draw(const Brush& brush) {
    static GlyphAtlas atlas({});
    if (color.a <= 0 || GetText().empty()) return;
    Typeset(atlas, GetRect().LocalArea(), PixelsPerEm());
    Brush letters = brush;
    letters.tint.a *= Clamp01(color.a);
    Brush rim = letters;
    rim.tint.a = RimOpacity(letters.tint.a);
    for (const GlyphQuad& quad : Quads()) {
        (quad.isRim ? rim : letters).Quad(quad.page, quad.area, quad.uv, quad.bottom, quad.top);
    }
}

int Text::PixelsPerEm() const {
    const float pixelsPerUnit = static_cast<float>(Screen::Viewport().size.x) / Screen::kWidth;
    const float wanted = size * std::max(Self().WorldScale().y, kSmallestScale) * pixelsPerUnit * kOversampling;
    return *std::lower_bound(std::begin(kGlyphSizes), std::end(kGlyphSizes) - 1, static_cast<int>(wanted));
}

}  // namespace Engine
