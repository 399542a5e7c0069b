#pragma once

#include "engine/ui/insets.h"
#include "engine/ui/widget.h"

namespace Engine {

/// The way in which an image grows with its `fillAmount`. The round ones start at the top.
enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Any texture, or a plain colour, across the object's rectangle.
class Image : public Widget {
public:
    void CopyFrom(const Component& original) override;
    void Draw(const Brush& brush) override;
    bool BlocksPointer() const override { return blocks; }

    void SetSprite(std::string_view name) { sprite = LoadTexture(name); }

    TexturePtr sprite;
    Color color = kWhite;
    std::optional<Color> gradient;  ///< The colour at the bottom; `color` is then that of the top.
    float fillAmount = 1;
    Fill fill = Fill::Right;
    Area uv{Vec2(0), Vec2(1)};  ///< The part of a picture that is neither sliced nor tiled to show.
    bool keepAspect = false;
    bool blocks = false;

private:
    void BindWidget(Binder& settings) override;
    Area DrawnArea() const;
    Area FilledPart(Area area) const;
    /// Draws what of `piece` lies within `filled`.
    void DrawPiece(const Brush& brush, Area piece, Area pieceUv, Area filled) const;
    void DrawSliced(const Brush& brush, Area area) const;
    void DrawTiled(const Brush& brush, Area area) const;
    void DrawSector(const Brush& brush, Area area) const;

    Insets slice;          ///< The border that does not stretch, in the picture's pixels.
    float sliceScale = 1;  ///< Screen units for each of those pixels.
    Vec2 tile{0};          ///< The size of one copy of a repeated picture.
};

}  // namespace Engine
