#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/text/font.h"

namespace Engine {

struct TextStyle {
    Typeface font = Typeface::Text;
    float size = 48;                ///< The height of an em.
    Color color = kWhite;           ///< Its alpha fades the outline too.
    std::optional<Color> gradient;  ///< The colour at the letters' feet; `color` is then that of their heads.
    bool gradientOn = true;
    float outline = 0.09f;  ///< Ems.
    Color outlineColor = Color::Hex(0x252a4a);
    float shadow = 0.06f;  ///< How far a copy of the outline drops below the letters, in ems.
    Vec2 align{0.5f};      ///< From (0, 0) for bottom left to (1, 1).
    float lineSpacing = 1.2f;
    bool wrap = false;
    bool fit = true;  ///< Shrinks a text that is too big for its box.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t character = 0;
    Vec2 pen{0};
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;
    float size = 0;  ///< The style's, or less if the text was shrunk.
    Vec2 extent{0};
    int lineCount = 0;
};

/// Bytes that are not UTF-8 become question marks.
std::u32string DecodeUtf8(std::string_view text);

/// Breaks `text` into lines and aligns them in `box`. A side of length 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Area box);

}  // namespace Engine
