/*
 * Draws a picture or plain colour over the object's rectangle as a sector, in nine slices, tiled,
 * or as one piece. Draw picks the way for the area that DrawnArea gives. All but the sector end in
 * DrawPiece, which cuts each piece to the filled part and finds its share of the picture and the
 * gradient; a sector goes out as a single fan.
 */
#include "engine/ui/image.h"

#include <array>

namespace Engine {

void Image::BindWidget(Binder& settings) {
    settings.Value("sprite", sprite);
    settings.Value("color", color);
    settings.Value("gradient", gradient);
    settings.Value("slice", slice);
    settings.Value("sliceScale", sliceScale);
    settings.Value("tile", tile);
    settings.Value("keepAspect", keepAspect);
    settings.Value("blocks", blocks);
    settings.Value("fillAmount", fillAmount);
    settings.Choice("fill", fill,
                    {{"right", Fill::Right},
                     {"left", Fill::Left},
                     {"up", Fill::Up},
                     {"down", Fill::Down},
                     {"clockwise", Fill::Clockwise},
                     {"counterClockwise", Fill::CounterClockwise}});
}

void Image::CopyFrom(const Component& original) {
    const auto& from = static_cast<const Image&>(original);
    sprite = from.sprite;
    color = from.color;
    gradient = from.gradient;
    fillAmount = from.fillAmount;
    fill = from.fill;
    uv = from.uv;
    keepAspect = from.keepAspect;
    blocks = from.blocks;
}

void Image::Draw(const Brush& brush) {
    const Area area = DrawnArea();
    if (!(fillAmount > 0) || (color.a <= 0 && !gradient) || !brush.Shows(area)) return;
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        DrawSector(brush, area);
    } else if (sprite && slice.Total() != Vec2(0)) {
        DrawSliced(brush, area);
    } else if (tile.x > 0 && tile.y > 0) {
        DrawTiled(brush, area);
    } else {
        DrawPiece(brush, area, uv, FilledPart(area));
    }
}

// Fits the picture inside the rectangle and centres it: 200 by 100 pixels in a square of 300
// become 300 by 150, with 75 free above and below.
Area Image::DrawnArea() const {
    const Area area = GetRect().LocalArea();
    if (!keepAspect || !sprite) return area;
    const Vec2 picture = Vec2(sprite->Size()) * glm::abs(uv.size);
    const Vec2 size = picture * std::min(area.size.x / picture.x, area.size.y / picture.y);
    return {area.Center() - size * 0.5f, size};
}

// Takes the missing share off the far side, or off the near one for left and down: a width of 200
// at 0.25 keeps 50, which for left start at 150.
Area Image::FilledPart(Area area) const {
    const int axis = fill == Fill::Up || fill == Fill::Down ? 1 : 0;
    const float missing = area.size[axis] * (1 - Clamp01(fillAmount));
    area.size[axis] -= missing;
    if (fill == Fill::Left || fill == Fill::Down) area.origin[axis] += missing;
    return area;
}

void Image::DrawPiece(const Brush& brush, Area piece, Area pieceUv, Area filled) const {
    const Area part = Overlap(piece, filled);
    // This also stops an empty piece before its size is divided by below.
    if (part.size.x <= 0 || part.size.y <= 0) return;
    const Vec2 uvPerUnit = pieceUv.size / piece.size;
    const Area partUv{pieceUv.origin + (part.origin - piece.origin) * uvPerUnit, part.size * uvPerUnit};
    // The whole rectangle rather than the piece, so that the gradient runs on unbroken through
    // slices and tiles.
    const Area whole = GetRect().LocalArea();
    const auto colorAt = [&](float y) {
        return Lerp(gradient.value_or(color), color, InverseLerp(whole.origin.y, whole.End().y, y));
    };
    const TexturePtr drawn = brush.Sprite(sprite);
    // Where the picture is all one colour, as in the middle of a panel, that colour is drawn without the picture.
    if (const std::optional<Color> flat = brush.FlatColour(drawn, part, partUv)) {
        brush.Quad(nullptr, part, partUv, colorAt(part.origin.y) * *flat, colorAt(part.End().y) * *flat);
    } else {
        brush.Quad(drawn, part, partUv, colorAt(part.origin.y), colorAt(part.End().y));
    }
    brush.Cover(drawn, part, partUv, colorAt(part.origin.y), colorAt(part.End().y));
}

void Image::DrawSliced(const Brush& brush, Area area) const {
    const Vec2 pixels(sprite->Size());
    // A border sum under one pixel counts as one, so a side without a border does not divide by
    // zero.
    const Vec2 room = area.size / glm::max(slice.Total(), 1.0f);
    // A strip with ends but no top or bottom keeps the shape of its ends at any height.
    const float wanted = slice.Total().y == 0 ? area.size.y / pixels.y : sliceScale;
    // Borders of 40 pixels in a width of 30 shrink to 0.75, so that opposite ones never overlap.
    const float scale = std::min({wanted, room.x, room.y});

    // A partly filled bar is a shorter bar with both its ends, until it is too short for them.
    const Area filled = FilledPart(area);
    // At a tenth of a bar 200 long with ends of 40 in all, the slices still span 40 and DrawPiece
    // cuts them to 20. The origin is held back so that they stay inside the area.
    const Vec2 size = glm::max(filled.size, slice.Total() * scale);
    const Vec2 origin = glm::min(filled.origin, area.End() - size);

    const std::array edges{origin, origin + slice.low * scale, origin + size - slice.high * scale, origin + size};
    const std::array uvs{Vec2(0), slice.low / pixels, 1.0f - slice.high / pixels, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                const Vec2 low(lines[column].x, lines[row].y);
                return Area{low, Vec2(lines[column + 1].x, lines[row + 1].y) - low};
            };
            DrawPiece(brush, cell(edges), cell(uvs), filled);
        }
    }
}

void Image::DrawTiled(const Brush& brush, Area area) const {
    // Rounded up: 250 over tiles of 100 takes three, and the last is cut to 50 by the filled part.
    const IVec2 count(glm::ceil(area.size / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            DrawPiece(brush, {area.origin + Vec2(x, y) * tile, tile}, {Vec2(0), Vec2(1)}, FilledPart(area));
        }
    }
}

void Image::DrawSector(const Brush& brush, Area area) const {
    std::vector<OverlayVertex> corners;
    const auto add = [&](Vec2 share) {
        corners.push_back({area.origin + area.size * share, uv.origin + uv.size * share, brush.Paint(color)});
    };
    const auto addOnRim = [&](float degrees) {
        // Dividing by the longer side puts the ray on the rectangle's edge instead of a circle: 45
        // degrees gives the share (1, 1), a corner.
        const Vec2 ray(std::sin(Radians(fill == Fill::Clockwise ? degrees : -degrees)), std::cos(Radians(degrees)));
        add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const float sweep = 360 * Clamp01(fillAmount);
    add(Vec2(0.5f));
    // Steps of 45 degrees hit each corner that is passed, so the outline stays rectangular; a
    // sweep of 100 adds 0, 45, 90 and then 100.
    for (int degrees = 0; static_cast<float>(degrees) < sweep; degrees += 45) addOnRim(static_cast<float>(degrees));
    addOnRim(sweep);
    brush.Fan(brush.Sprite(sprite), corners);
}

}  // namespace Engine
