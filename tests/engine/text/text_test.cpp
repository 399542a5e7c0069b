/*
 * Checks text on its way from bytes to pixels: broken UTF-8 is decoded without stopping, lines are
 * wrapped or shrunk into a box, and glyphs keep their place in the atlas.
 */
#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

TEST(TextLayout, DecodesUtf8AndSurvivesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    // A lone continuation byte, a three-byte sequence cut after two, a byte that UTF-8 never uses
    // and a lead byte at the end give one question mark each.
    EXPECT_EQ(DecodeUtf8("\x80x\xe2\x82y\xff\xc3"), U"?x?y??");
}

TEST(TextLayout, WrapsAtSpacesOrShrinksIntoItsBox) {
    const std::string words = "one two three four";
    const Area box{{0, 0}, {260, 300}};

    const TextLayout wrapped = LayOutText(words + "\nfive", {.wrap = true}, box);
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_EQ(wrapped.size, TextStyle().size);

    const TextLayout shrunk = LayOutText(words, {.align = {1, 0}}, box);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.extent.x, 250, 10);
    EXPECT_NEAR(shrunk.characters.front().pen.x, 260 - shrunk.extent.x, 0.01f);
    EXPECT_NEAR(shrunk.characters.front().pen.y, 0, 0.01f);

    EXPECT_GT(LayOutText(words, {.fit = false}, box).extent.x, 260);
}

TEST(GlyphAtlas, AGlyphKeepsItsPixelsHoweverManyFollow) {
    GlyphAtlas atlas({});
    const Glyph first = atlas.Find(Typeface::Text, U'I', 200, 0);
    const auto middle = [](const Glyph& glyph) {
        const IVec2 pixel(glyph.uv.Center() * Vec2(glyph.page->Size()));
        return dynamic_cast<const CoverageTexture&>(*glyph.page).At(pixel);
    };
    for (int size = 201; size < 400; ++size) {
        ASSERT_EQ(middle(atlas.Find(Typeface::Text, U'I', size, 0.1f)), 255) << size;
        ASSERT_EQ(middle(atlas.Find(Typeface::Text, U'O', size, 0)), 0) << size;
    }
    EXPECT_EQ(middle(first), 255);
    EXPECT_FALSE(atlas.Find(Typeface::Text, U' ', 200, 0.1f).page);
}

}  // namespace
}  // namespace Engine
