/*
 * Turns a text and its style into coloured quads that refer to pages of a glyph atlas. Typeset
 * compares the request with the last one, and only if it differs lays the text out and goes
 * through the coats, looking up a glyph for each character. The quads then stay as they are until
 * a later request differs.
 */
#include "engine/text/lettering.h"

namespace Engine {
namespace {

/// One pass over all letters.
struct Coat {
    float outline = 0;
    float drop = 0;
    Color foot;
    Color head;
};

std::vector<Coat> CoatsOf(const TextStyle& style) {
    std::vector<Coat> coats;
    // The shadow is a lowered copy of the outline, so a style without an outline has none.
    if (style.outline > 0) {
        if (style.shadow > 0) coats.push_back({style.outline, style.shadow, style.outlineColor, style.outlineColor});
        coats.push_back({style.outline, 0, style.outlineColor, style.outlineColor});
    }
    // Without a gradient, or with it switched off, foot and head get the same colour and the
    // letter is plain.
    coats.push_back({0, 0, style.gradientOn ? style.gradient.value_or(style.color) : style.color, style.color});
    return coats;
}

}  // namespace

Vec2 ReadCompassPoint(const Data& data) {
    if (!data.IsText()) return data.As<Vec2>();
    return data.Choice<Vec2>({{"topLeft", {0, 1}},
                              {"top", {0.5f, 1}},
                              {"topRight", {1, 1}},
                              {"left", {0, 0.5f}},
                              {"center", {0.5f, 0.5f}},
                              {"right", {1, 0.5f}},
                              {"bottomLeft", {0, 0}},
                              {"bottom", {0.5f, 0}},
                              {"bottomRight", {1, 0}}});
}

void Lettering::BindLettering(Binder& settings) {
    // A number in the settings is shown as it is written there. Without the key the text stays as
    // it was.
    if (const Data words = settings.Take("text")) text = words.IsNumber() ? words.Dump() : words.As<std::string>();
    if (const Data point = settings.Take("align")) align = ReadCompassPoint(point);
    settings.Choice("font", font, {{"text", Typeface::Text}, {"title", Typeface::Title}});
    settings.Value("size", size);
    settings.Value("color", color);
    settings.Value("gradient", gradient);
    settings.Value("outline", outline);
    settings.Value("outlineColor", outlineColor);
    settings.Value("shadow", shadow);
    settings.Value("lineSpacing", lineSpacing);
    settings.Value("wrap", wrap);
    settings.Value("fit", fit);
}

void Lettering::CopyLettering(const Lettering& original) {
    text = original.text;
    // Only the style part is assigned. The quads and the last request are left alone, so the next
    // Typeset sees any difference and rebuilds them.
    TextStyle::operator=(original);
}

bool Lettering::Typeset(GlyphAtlas& atlas, Area box, int pixelsPerEm) {
    TextStyle style = *this;
    // Alpha is left out of the request, so a fading text does not get laid out anew on each frame.
    // Whoever draws the quads applies it.
    style.color.a = 1;
    Request request{text, style, box, pixelsPerEm};
    if (request == typeset) return false;
    typeset = std::move(request);

    const TextLayout layout = LayOutText(text, style, box);
    const float capitalHeight = Font::Get(style.font).CapitalHeight();
    // Shrunken letters come from a smaller picture, in halves so that texts still share their glyphs.
    if (layout.size < style.size * 0.7f) pixelsPerEm /= 2;
    quads.clear();
    for (const Coat& coat : CoatsOf(style)) {
        // Height 0 is the baseline and gets the foot colour; the top of the capitals gets the head
        // colour.
        const auto colorAt = [&](float height) { return Lerp(coat.foot, coat.head, height / capitalHeight); };
        for (const auto& [character, pen] : layout.characters) {
            const Glyph glyph = atlas.Find(style.font, character, pixelsPerEm, coat.outline);
            // Blanks such as spaces have no page. Their advance is already in the pens of the
            // characters after them.
            if (!glyph.page) continue;
            // Ems become lengths here: at size 48 a drop of 0.06 lowers the shadow by 2.88.
            const Area area{pen + (glyph.area.origin - Vec2(0, coat.drop)) * layout.size,
                            glyph.area.size * layout.size};
            quads.push_back({glyph.page, area, glyph.uv, colorAt(glyph.area.origin.y), colorAt(glyph.area.End().y),
                             coat.outline > 0});
        }
    }
    return true;
}

}  // namespace Engine
