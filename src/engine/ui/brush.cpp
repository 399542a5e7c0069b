/*
 * Places, colours and culls interface quads on their way to the overlay. `Pose` and `ClipTo`
 * change the matrix and clip that later draws read, so they have to come before the draws they are
 * meant for. `Quad` colours its corners through `Paint` and hands them to `Fan`, which moves them
 * to the screen; `Cover` works out from the same arguments what is hidden beneath.
 */
#include "engine/ui/brush.h"

#include <array>
#include <map>

#include "engine/core/caches.h"
#include "engine/core/screen.h"
#include "engine/ui/opacity.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

/// A cool grey of the same brightness.
Color Greyed(Color color) {
    // The weights add up to 1, so white gives a light of 1 and becomes (0.95, 0.97, 1), the blue
    // being capped.
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return {light * 0.95f, light * 0.97f, std::min(1.0f, light * 1.08f), color.a};
}

/// Whether the matrix keeps the sides of a rectangle along the screen's axes.
bool IsUpright(const Mat4& matrix) {
    constexpr float kTilt = 1e-4f;
    // The tilt is measured against the side's own scale, so size does not matter; a quarter turn
    // fails, as its diagonal is near zero.
    return std::abs(matrix[0][1]) <= kTilt * std::abs(matrix[0][0]) &&
           std::abs(matrix[1][0]) <= kTilt * std::abs(matrix[1][1]);
}

}  // namespace

void Brush::Pose(Vec2 offset, float degrees, float scale) {
    matrix *= Compose(Vec3(offset, 0), AngleAxis(degrees, kForward), Vec3(scale));
}

void Brush::ClipTo(Area local) {
    const Area area = TransformArea(matrix, local);
    // The clip is kept in screen units, so a later `Pose` does not move it, and a further clip can
    // only narrow it.
    clip = clip ? Overlap(*clip, area) : area;
}

bool Brush::Shows(Area local) const {
    const Area placed = TransformArea(matrix, local);
    if (!clip && !cullsOffScreen) return placed.size.x > 0 && placed.size.y > 0;
    const Vec2 seen = Overlap(placed, clip.value_or(Area{Vec2(0), Screen::Size()})).size;
    return seen.x > 0 && seen.y > 0;
}

void Brush::Fan(const TexturePtr& texture, std::span<OverlayVertex> corners) const {
    // The corners are overwritten with screen positions, so the same span must not be passed
    // twice.
    for (OverlayVertex& corner : corners) corner.position = Vec2(matrix * Vec4(corner.position, 0, 1));
    overlay->SetClip(clip);
    overlay->AddFan(texture, corners);
}

void Brush::Quad(const TexturePtr& texture, Area area, Area uv, Color bottom, Color top) const {
    if (!Shows(area)) return;
    const auto corner = [&](Vec2 at, Color color) {
        return OverlayVertex{area.origin + area.size * at, uv.origin + uv.size * at, Paint(color)};
    };
    std::array corners{corner({0, 0}, bottom), corner({0, 1}, top), corner({1, 1}, top), corner({1, 0}, bottom)};
    Fan(texture, corners);
}

void Brush::Cover(const TexturePtr& texture, Area area, Area uv, Color bottom, Color top) const {
    if (Paint(bottom).a < 255 || Paint(top).a < 255 || !IsUpright(matrix) || !Shows(area)) return;
    Area opaque = area;
    if (texture) {
        const std::optional<float> texelsPerPixel = TexelsPerPixel(*texture, area, uv);
        if (!texelsPerPixel) return;
        const std::optional<Area> part = OpaquePart(*texture, uv, *texelsPerPixel);
        if (!part) return;
        // A mirrored `uv` swaps the ends: with origin 1, size -1 and an area 100 wide from 0, the
        // part from 0.25 to 0.75 maps to 75 and 25, hence the min and abs below.
        const auto local = [&](Vec2 at) { return area.origin + (at - uv.origin) / uv.size * area.size; };
        const Vec2 from = local(part->origin), to = local(part->End());
        opaque = {glm::min(from, to), glm::abs(to - from)};
    }
    const Area onScreen = TransformArea(matrix, opaque);
    const Area seen = clip ? Overlap(*clip, onScreen) : onScreen;
    if (seen.size.x > 0 && seen.size.y > 0) overlay->AddCover(seen);
}

std::optional<float> Brush::TexelsPerPixel(const Texture& texture, Area area, Area uv) const {
    const float pixelsPerUnit = static_cast<float>(Screen::Viewport().size.x) / Screen::Size().x;
    const Vec2 pixels = TransformArea(matrix, area).size * pixelsPerUnit;
    const Vec2 texels = glm::abs(uv.size) * Vec2(texture.Size());
    // The test is negated so that NaN also ends here; it keeps the divisions below and in `Cover`
    // from a zero.
    if (!(pixels.x > 0 && pixels.y > 0 && texels.x > 0 && texels.y > 0)) return std::nullopt;
    return std::max(texels.x / pixels.x, texels.y / pixels.y);
}

std::optional<Color> Brush::FlatColour(const TexturePtr& texture, Area area, Area uv) const {
    // A grey brush greys the colour of a quad as well as its picture, which the two would not share.
    if (!texture || grey) return std::nullopt;
    const std::optional<float> texelsPerPixel = TexelsPerPixel(*texture, area, uv);
    if (!texelsPerPixel) return std::nullopt;
    const std::optional<Color32> flat = Engine::FlatColour(*texture, uv, *texelsPerPixel);
    if (!flat) return std::nullopt;
    return Unpack(*flat);
}

Color32 Brush::Paint(Color color) const {
    // Greying comes before the tint, so a coloured tint still shows on a grey brush.
    return Pack((grey ? Greyed(color) : color) * tint);
}

TexturePtr Brush::Sprite(const TexturePtr& texture) const {
    if (!grey || !texture) return texture;
    // The map itself holds one reference to each, so a count of 1 on both means that nothing else
    // uses the picture or its copy.
    static std::map<TexturePtr, TexturePtr> greyCopies;
    static const Caches::Member member([] {
        return static_cast<int>(std::erase_if(greyCopies, [](const auto& entry) {
            return entry.first.use_count() == 1 && entry.second.use_count() == 1;
        }));
    });
    // The copy is looked for first: the picture itself may be on the graphics card alone.
    if (const auto found = greyCopies.find(texture); found != greyCopies.end()) return found->second;
    // Nothing is stored here, so a later call can still make the copy if the pixels are there by
    // then.
    if (texture->Pixels().pixels.empty()) return texture;
    Picture picture = texture->Pixels();
    for (Color32& pixel : picture.pixels) pixel = Pack(Greyed(Unpack(pixel)));
    return greyCopies[texture] = std::make_shared<Texture>(std::move(picture), texture->sampling);
}

}  // namespace Engine
