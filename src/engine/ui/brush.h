#pragma once

#include <span>

#include "engine/render/overlay.h"

namespace Engine {

/// How an interface object and all below it are drawn. Widgets change it on the way down the tree, which lets them
/// animate the look without touching the transform that the game moves.
struct Brush {
    Overlay* overlay = nullptr;
    Mat4 matrix{1};
    Color tint = kWhite;
    bool grey = false;
    std::optional<Area> clip;    ///< In screen units.
    bool cullsOffScreen = true;  ///< Leaves out what lies beyond the screen, where no clip cuts it.
    /// Draws into the picture of a group that moves and fades as one, whose own pictures it then joins.
    bool intoPicture = false;

    /// Moves, turns and scales what is drawn, in the object's own space.
    void Pose(Vec2 offset, float degrees, float scale);
    void ClipTo(Area local);
    /// Whether any of `local` can be seen.
    bool Shows(Area local) const;

    /// A convex outline in the object's own space.
    void Fan(const TexturePtr& texture, std::span<OverlayVertex> corners) const;
    void Quad(const TexturePtr& texture, Area area, Area uv, Color bottom, Color top) const;
    /// Tells the overlay what part of the same `Quad` hides all that is under it.
    void Cover(const TexturePtr& texture, Area area, Area uv, Color bottom, Color top) const;
    /// The one colour, unpremultiplied, that the picture shows all over `uv` when drawn into `area`, if it does.
    std::optional<Color> FlatColour(const TexturePtr& texture, Area area, Area uv) const;
    /// The colour and the picture as they are to be drawn.
    Color32 Paint(Color color) const;
    TexturePtr Sprite(const TexturePtr& texture) const;

private:
    /// How many of the picture's texels fall on a pixel of the screen; none where the quad is not seen.
    std::optional<float> TexelsPerPixel(const Texture& texture, Area area, Area uv) const;
};

}  // namespace Engine
