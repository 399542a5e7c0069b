#pragma once

#include <memory>
#include <string_view>

#include "engine/render/picture.h"

namespace Engine {

enum class Typeface { Text, Title };

/// The white shape of one character, with its coverage as alpha.
struct GlyphPicture {
    Picture picture;
    IVec2 origin{0};  ///< Its bottom left, in pixels from the pen on the baseline.
};

/// A typeface's shapes and measures. Lengths are in ems, so they hold at any size.
class Font {
public:
    static Font& Get(Typeface typeface);
    ~Font();

    /// How far the pen moves from `character` to `next`, kerning included.
    float Advance(char32_t character, char32_t next);
    float CapitalHeight() const;
    /// The character at `pixelsPerEm`, grown by `outline` on every side.
    GlyphPicture Draw(char32_t character, int pixelsPerEm, float outline);

private:
    struct Face;

    Font(std::string_view file, float thickening);

    std::unique_ptr<Face> face;
    float thickening;
};

}  // namespace Engine
