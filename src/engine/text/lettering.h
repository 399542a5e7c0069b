#pragma once

#include <string>

#include "engine/core/binder.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// A point of a box as shares of its size: "center", "top", "bottomLeft" and so on, or two numbers.
Vec2 ReadCompassPoint(const Data& data);

struct GlyphQuad {
    TexturePtr page;
    Area area;
    Area uv;
    Color bottom;
    Color top;
    bool isRim = false;  ///< Part of the outline or the shadow.
};

/// The rim fades ahead of the letters, or it would show through them and turn them grey.
inline float RimOpacity(float opacity) {
    return std::pow(Clamp01(opacity), 3.0f);
}

/// What texts on the screen and in the world share: the words, their style, and the quads that show them.
class Lettering : public TextStyle {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string words) { text = std::move(words); }
    void SetText(int number) { text = std::to_string(number); }

protected:
    void BindLettering(Binder& settings);
    void CopyLettering(const Lettering& original);
    /// Brings `Quads` up to date, and answers whether they changed.
    bool Typeset(GlyphAtlas& atlas, Area box, int pixelsPerEm);
    /// In drawing order: shadows, outlines, letters. They are still to be faded by the alpha of `color`.
    const std::vector<GlyphQuad>& Quads() const { return quads; }

private:
    struct Request {
        std::string text;
        TextStyle style;
        Area box;
        int pixelsPerEm = 0;

        bool operator==(const Request&) const = default;
    };

    std::string text;
    Request typeset;
    std::vector<GlyphQuad> quads;
};

}  // namespace Engine
