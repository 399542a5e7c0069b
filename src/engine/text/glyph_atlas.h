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
    explicit GlyphAtlas(Sampling sampling) : sampling(sampling) {}

    Glyph Find(Typeface typeface, char32_t character, int pixelsPerEm, float outline);

private:
    Glyph Store(const GlyphPicture& glyph, int pixelsPerEm);
    IVec2 Reserve(IVec2 size);

    Sampling sampling;
    std::map<std::tuple<Typeface, char32_t, int, float>, Glyph> glyphs;
    TexturePtr page;
    int pageCount = 0;
    IVec2 cursor{0};
    int shelfHeight = 0;
};

}  // namespace Engine
