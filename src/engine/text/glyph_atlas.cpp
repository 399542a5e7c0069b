/*
 * Serves glyphs from a cache and draws missing ones into shared coverage pages. Find looks up the
 * key, and on a miss has Store copy the font's picture to the place that Reserve picks, row by
 * row. The page, the cursor and the row's height belong together, so Reserve resets the last two
 * whenever it starts a page.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

namespace Engine {
namespace {

constexpr int kMostPages = 4;
constexpr int kMipmapGap = 8;  ///< Pixels that keep neighbours apart in a shrunken page.

}  // namespace

Glyph GlyphAtlas::Find(Typeface typeface, char32_t character, int pixelsPerEm, float outline) {
    const std::tuple key{typeface, character, pixelsPerEm, outline};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const Glyph glyph = Store(Font::Get(typeface).Draw(character, pixelsPerEm, outline), pixelsPerEm);
    // Store may clear `glyphs` by way of Reserve, so the entry is written only afterwards. Blanks
    // are kept too, which saves drawing them again.
    return glyphs[key] = glyph;
}

Glyph GlyphAtlas::Store(const GlyphPicture& glyph, int pixelsPerEm) {
    const IVec2 size = glyph.picture.size;
    if (glyph.picture.pixels.empty() || std::max(size.x, size.y) > pageSide) return {};
    const IVec2 at = Reserve(size + (sampling.mipmaps ? kMipmapGap : 0));
    const std::span<std::uint8_t> coverage = page->EditCoverage({at, at + size});
    for (int y = 0; y < size.y; ++y) {
        // The index counts from the first byte of the whole page, not of the glyph.
        std::uint8_t* row = &coverage[static_cast<std::size_t>((at.y + y) * pageSide + at.x)];
        for (int x = 0; x < size.x; ++x) row[x] = glyph.picture.At(x, y).a;
    }

    const auto em = static_cast<float>(pixelsPerEm);
    const auto side = static_cast<float>(pageSide);
    return {page, {Vec2(glyph.origin) / em, Vec2(size) / em}, {Vec2(at) / side, Vec2(size) / side}};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    // With 500 of 512 pixels used in a first row 60 high, a glyph 40 wide moves the cursor to (0,
    // 60).
    if (cursor.x + size.x > pageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > pageSide) {
        // Texts that still show a forgotten page keep it alive.
        if (pageCount++ % kMostPages == 0) glyphs.clear();
        page = std::make_shared<CoverageTexture>(IVec2(pageSide), sampling);
        cursor = IVec2(0);
        shelfHeight = 0;
    }
    const IVec2 at = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return at;
}

}  // namespace Engine
