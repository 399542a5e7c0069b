#pragma once

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace Engine {

struct Glyph {
    TexturePtr page;  ///< None for a blank.
    Area area;        ///< In ems from the pen.
    Area uv;
};

/// Draws each glyph when it is first asked for, and packs them into shared textures.
class GlyphAtlas {
public:
    /// Pages are `pageSide` pixels square, a byte a pixel. Each costs its area twice, in main memory and on the
    /// graphics card, so an atlas of few glyphs, such as the world's labels, keeps them small.
    explicit GlyphAtlas(Sampling sampling, int pageSide = 1024) : sampling(sampling), pageSide(pageSide) {}

    Glyph Find(Typeface typeface, char32_t character, int pixelsPerEm, float outline);

private:
    Glyph Store(const GlyphPicture& glyph, int pixelsPerEm);
    IVec2 Reserve(IVec2 size);

    Sampling sampling;
    int pageSide;
    std::map<std::tuple<Typeface, char32_t, int, float>, Glyph> glyphs;
    std::shared_ptr<CoverageTexture> page;
    int pageCount = 0;
    IVec2 cursor{0};
    int shelfHeight = 0;
};

}  // namespace Engine
