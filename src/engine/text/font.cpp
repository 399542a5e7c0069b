/*
 * Measures and draws the characters of two fonts with FreeType. Each font is loaded at its first
 * use and stays until the program ends. Advances and the capital height are in ems, independent of
 * the pixel size, while Draw answers a white picture whose alpha is the glyph's coverage.
 * Measuring and drawing load characters into the same slot of the face, and Advance also fills a
 * cache, so one font must not be used by two threads at once.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <string>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/data.h"

namespace Engine {
namespace {

// FreeType measures outlines in 64ths of a pixel: a radius of 1.5 pixels is 96.
constexpr int kSubpixels = 64;
constexpr float kTextThickening = 0.019f;  ///< Ems.

template <class T, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, decltype([](T handle) { Release(handle); })>;
using Shape = Owned<FT_Glyph, FT_Done_Glyph>;

// The cast holds only for glyphs in outline format, which Draw ensures by loading without bitmaps.
FT_Outline& OutlineOf(const Shape& shape) {
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

/// The band of `radius` on both sides of the shape's edge.
Shape Stroked(FT_Library library, const Shape& shape, float radius) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph stroked = shape.get();
    // The 0 keeps the source glyph alive, which `shape` still owns. On failure the pointer may
    // still be that source, so null is answered rather than a second owner.
    const FT_Error error = FT_Glyph_Stroke(&stroked, stroker, 0);
    FT_Stroker_Done(stroker);
    return Shape(error ? nullptr : stroked);
}

void Cover(FT_Library library, const Shape& shape, GlyphPicture& glyph) {
    FT_Raster_Params raster{};
    raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    const IVec2 end = glyph.origin + glyph.picture.size;
    raster.clip_box = {glyph.origin.x, glyph.origin.y, end.x, end.y};
    raster.user = &glyph;
    raster.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& [picture, origin] = *static_cast<GlyphPicture*>(user);
        for (const FT_Span* span = spans; span != spans + count; ++span) {
            for (int x = span->x; x < span->x + span->len; ++x) {
                std::uint8_t& alpha = picture.At(x - origin.x, y - origin.y).a;
                // Coverage adds up over calls, so that the body and the band along its edge join
                // without a seam. It stops at 255, where 200 + 100 would wrap round to 44.
                alpha = static_cast<std::uint8_t>(std::min(255, alpha + span->coverage));
            }
        }
    };
    FT_Outline_Render(library, &OutlineOf(shape), &raster);
}

}  // namespace

struct Font::Face {
    // This also frees the face. It runs before the members go, so `bytes`, which FreeType reads in
    // place, outlives the face.
    ~Face() { FT_Done_FreeType(library); }

    float Ems(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM); }
    // The answer points into the face's slot and holds only until the next character is loaded.
    const FT_Glyph_Metrics& Metrics(char32_t character) const {
        FT_Load_Char(face, character, FT_LOAD_NO_SCALE);
        return face->glyph->metrics;
    }

    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float capitalHeight = 0;
    std::unordered_map<std::uint64_t, float> advances;  ///< By pair of characters.
};

Font& Font::Get(Typeface typeface) {
    if (typeface == Typeface::Title) {
        static Font title("fonts/title.otf", 0);
        return title;
    }
    static Font text("fonts/text.ttf", kTextThickening);
    return text;
}

Font::Font(std::string_view file, float thickening) : face(std::make_unique<Face>()), thickening(thickening) {
    face->bytes = ReadAsset(file);
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->face)) {
        throw ContentError(std::string(file) + " is not a font");
    }
    face->capitalHeight = face->Ems(face->Metrics('H').horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character, char32_t next) {
    // The key holds `character` in the upper 32 bits and `next` in the lower, so that AV and VA
    // are kept apart.
    const auto [entry, added] = face->advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (added) {
        FT_Vector kerning{};
        FT_Get_Kerning(face->face, FT_Get_Char_Index(face->face, character), FT_Get_Char_Index(face->face, next),
                       FT_KERNING_UNSCALED, &kerning);
        // Advance and kerning are both in font units here, so they can be added before the
        // division. A thickening of 0.019 widens the step by 0.0285 ems.
        entry->second = face->Ems(face->Metrics(character).horiAdvance + kerning.x) + thickening * 1.5f;
    }
    return entry->second;
}

float Font::CapitalHeight() const {
    return face->capitalHeight;
}

GlyphPicture Font::Draw(char32_t character, int pixelsPerEm, float outline) {
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelsPerEm));
    FT_Glyph loaded = nullptr;
    if (FT_Load_Char(face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        face->face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->face->glyph, &loaded)) {
        return {};
    }
    const Shape body(loaded);
    const float radius = (thickening + outline) * static_cast<float>(pixelsPerEm);
    const Shape rim = radius > 0 ? Stroked(face->library, body, radius) : nullptr;

    FT_BBox box;
    FT_Glyph_Get_CBox(rim ? rim.get() : body.get(), FT_GLYPH_BBOX_PIXELS, &box);
    // A clear pixel all round lets the edge blend out when the glyph is drawn between pixels.
    const IVec2 origin = IVec2(box.xMin, box.yMin) - 1;
    // A box from 0 to 10 gives an origin of -1 and a size of 12.
    GlyphPicture glyph{Picture(IVec2(box.xMax, box.yMax) + 1 - origin, Pack(kWhite.WithAlpha(0))), origin};
    Cover(face->library, body, glyph);
    if (rim) Cover(face->library, rim, glyph);
    return glyph;
}

}  // namespace Engine
