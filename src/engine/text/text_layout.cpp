/*
 * Decodes a text, breaks it into lines and gives each character a pen position in a box. Widths
 * are measured in ems, so LayOutText divides the room by the size before breaking lines and
 * multiplies by it when placing. It repeats the breaking at smaller sizes until the text fits or
 * gets too small, and only then places the characters.
 */
#include "engine/text/text_layout.h"

#include <bit>

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;  ///< Of the style's size.

struct Line {
    std::u32string_view characters;
    float width = 0;  ///< Ems.
};

float AdvanceAt(Font& font, std::u32string_view line, std::size_t index) {
    // The last character of a line is paired with a space, so its advance does not depend on the
    // line below.
    return font.Advance(line[index], index + 1 < line.size() ? line[index + 1] : U' ');
}

Line Measured(Font& font, std::u32string_view characters) {
    Line line{characters};
    for (std::size_t i = 0; i < characters.size(); ++i) line.width += AdvanceAt(font, characters, i);
    return line;
}

/// As many words as fit into `width` ems, and at least one.
Line FirstLine(Font& font, std::u32string_view text, float width) {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    Line line = Measured(font, paragraph);
    // Cuts one word off the end at a time and measures the rest again. A single word that is too
    // wide stays whole.
    while (line.width > width) {
        const std::size_t space = line.characters.rfind(U' ');
        if (space == std::u32string_view::npos) break;
        line = Measured(font, paragraph.substr(0, space));
    }
    return line;
}

std::vector<Line> BreakLines(Font& font, std::u32string_view text, float width) {
    std::vector<Line> lines;
    // The extra 1 skips the space or newline at the break. With `<=`, an empty text still gives
    // one empty line, which Extent needs for its maximum, and "ab\n" gives two lines.
    for (std::size_t at = 0; at <= text.size(); at += lines.back().characters.size() + 1) {
        lines.push_back(FirstLine(font, text.substr(at), width));
    }
    return lines;
}

/// From the last baseline to the top of the first line's capitals, in ems.
Vec2 Extent(const Font& font, const std::vector<Line>& lines, float lineSpacing) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            font.CapitalHeight() + static_cast<float>(lines.size() - 1) * lineSpacing};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(i < text.size() ? text[i] : 0); };
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        // The leading ones tell the kind of byte: 0 for ASCII, 1 for a continuation, 2 to 4 for
        // the start of a longer sequence. The bytes C3 A9 give 3, then 3 << 6 | 0x29, which is E9.
        // Past the end byteAt gives 0, which ends a cut-off sequence.
        const int length = std::countl_one(byteAt(i));
        char32_t character = byteAt(i++) & (0x7fu >> length);
        int read = 1;
        for (; read < length && std::countl_one(byteAt(i)) == 1; ++read) {
            character = character << 6 | (byteAt(i++) & 0x3fu);
        }
        decoded += length == 0 || (length > 1 && length <= 4 && read == length) ? character : U'?';
    }
    return decoded;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Area box) {
    // The size is a divisor below.
    if (style.size <= 0) return {};
    Font& font = Font::Get(style.font);
    const std::u32string characters = DecodeUtf8(text);
    const Vec2 room(box.size.x > 0 ? box.size.x : INFINITY, box.size.y > 0 ? box.size.y : INFINITY);

    TextLayout layout{.size = style.size};
    std::vector<Line> lines;
    // Lines are broken afresh for each size, as smaller letters leave more ems to a line. Size 48
    // gives up after 32 steps, at about 9.3.
    for (;; layout.size *= kShrinkStep) {
        lines = BreakLines(font, characters, style.wrap ? room.x / layout.size : INFINITY);
        layout.extent = Extent(font, lines, style.lineSpacing) * layout.size;
        const bool fits = layout.extent.x <= room.x && layout.extent.y <= room.y;
        if (fits || !style.fit || layout.size < style.size * kSmallestShare) break;
    }
    layout.lineCount = static_cast<int>(lines.size());

    // y grows upwards. In a box from 0 to 100, a text 40 high has its top at 70 when centred and
    // at 100 when aligned to the top.
    const float top = box.origin.y + (box.size.y - layout.extent.y) * style.align.y + layout.extent.y;
    Vec2 pen(0, top - font.CapitalHeight() * layout.size);
    for (const Line& line : lines) {
        pen.x = box.origin.x + (box.size.x - line.width * layout.size) * style.align.x;
        for (std::size_t i = 0; i < line.characters.size(); ++i) {
            layout.characters.push_back({line.characters[i], pen});
            pen.x += AdvanceAt(font, line.characters, i) * layout.size;
        }
        pen.y -= style.lineSpacing * layout.size;
    }
    return layout;
}

}  // namespace Engine
