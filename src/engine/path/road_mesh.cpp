/*
 * Sweeps a flat cross-section along a spline to make the road's meshes. `CrossSection` lays the
 * bands out as strips from the middle outwards, and `Rows` picks the distances at which vertices
 * are needed. `BuildRoad` then joins each pair of neighbouring rows, strip by strip, through
 * `AddStretch`, starts a new chunk when the last is long enough, and closes both ends with
 * `AddEnd`.
 */
#include "engine/path/road_mesh.h"

#include <utility>

#include "engine/shapes/modifiers.h"
#include "engine/shapes/solids.h"

namespace Engine {
namespace {

constexpr float kSharpestBend = 3;  ///< Degrees between two rows of vertices.
constexpr float kSameDistance = 1e-3f;

/// A part of the cross-section, from left to right, that has one colour at a time.
struct Strip {
    Shapes::Contour points;
    std::vector<Color> colors;
    Finish finish;
};

// A flat band is two points that face up. A raised one has four: its sides slope in by the bevel,
// at most a quarter of the width, so that at least half of it stays level. With width 0.4 and
// height 0.3 the bevel is 0.1 and the top 0.2 wide.
Strip BandStrip(const RoadBand& band, float left, float right) {
    Strip strip{{{{left, 0}, {0, 1}}, {{right, 0}, {0, 1}}}, band.colors, band.finish};
    if (band.height <= 0) return strip;
    const float bevel = std::min(band.height, (right - left) / 4);
    strip.points = {{{left, 0}, {-1, 0}},
                    {{left + bevel, band.height}, {0, 1}},
                    {{right - bevel, band.height}, {0, 1}},
                    {{right, 0}, {1, 0}}};
    return strip;
}

// The first band counts once, as it spans the middle; the others count twice, as they are
// mirrored. With width 10 and bands of 0.2, 0 and 0.3, the spare width is 10 - 0.2 - 0.6 = 9.2 for
// two sharers, so each lane gets 4.6 and `edge` grows from 0.1 to 4.7 to 5.
std::vector<Strip> CrossSection(const RoadStyle& style) {
    float spare = style.width, sharers = 0;
    for (const RoadBand& band : style.bands) {
        const float copies = &band == &style.bands.front() ? 1 : 2;
        spare -= band.width * copies;
        if (band.width <= 0) sharers += copies;
    }
    std::vector<Strip> strips;
    float edge = 0;
    for (const RoadBand& band : style.bands) {
        // A band without a width has added to `sharers` above, so this never divides by 0. Where
        // the fixed bands already fill the road, the sharers shrink to nothing instead of turning
        // negative.
        const float width = band.width > 0 ? band.width : std::max(spare, 0.0f) / sharers;
        if (strips.empty()) {
            edge = width / 2;
            strips.push_back(BandStrip(band, -edge, edge));
        } else {
            strips.insert(strips.end(), {BandStrip(band, edge, edge + width), BandStrip(band, -edge - width, -edge)});
            edge += width;
        }
    }
    if (style.thickness <= 0) return strips;
    const float y = -style.thickness;
    // Left side, right side and underside, each with its own points, so that the edges between
    // them stay sharp. The points go round the section in one direction, as those of the bands do,
    // from left to right on top.
    for (const Shapes::Contour& side : {Shapes::Contour{{{-edge, y}, {-1, 0}}, {{-edge, 0}, {-1, 0}}},
                                        Shapes::Contour{{{edge, 0}, {1, 0}}, {{edge, y}, {1, 0}}},
                                        Shapes::Contour{{{edge, y}, {0, -1}}, {{-edge, y}, {0, -1}}}}) {
        strips.push_back({side, {style.sideColor}, {.gloss = 16, .tint = 0}});
    }
    return strips;
}

/// The distances at which the road needs a row of vertices: wherever it has bent, or changes colour.
std::vector<float> Rows(const Spline& path, const RoadStyle& style, float from, float to) {
    std::vector<float> rows{from, to};
    const bool dashed = std::ranges::any_of(style.bands, [](const RoadBand& band) { return band.colors.size() > 1; });
    // With dashes, a row at each multiple of the dash length keeps every stretch within one
    // colour. Otherwise rows are needed just often enough to split chunks. Both count from the
    // start of the path, not from `from`, so dashes stay in place when the paved part changes.
    const float spacing = dashed ? style.dashLength : style.chunkLength;
    for (int i = 1; static_cast<float>(i) * spacing < to; ++i) rows.push_back(static_cast<float>(i) * spacing);

    const auto samples = path.Samples();
    Quat last = samples.front().Rotation();
    bool wasStraight = true;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const bool straight = glm::distance(samples[i - 1].direction, samples[i].direction) < 2e-4f;
        // Marks where a straight part meets a bend. Without this row, the stretch that spans the
        // two would cut across the beginning of the bend.
        if (straight != std::exchange(wasStraight, straight)) rows.push_back(samples[i - 1].distance);
        // Compares with the last row made for a bend, not with the previous sample, so that a
        // gentle turn adds up until it reaches the limit. Banking counts as well, being part of
        // the rotation.
        if (AngleBetween(last, samples[i].Rotation()) < kSharpestBend) continue;
        rows.push_back(samples[i].distance);
        last = samples[i].Rotation();
    }
    std::erase_if(rows, [&](float row) { return row < from || row > to; });
    std::ranges::sort(rows);
    // Needs the sorted order. `from` comes first and so is kept, and `BuildRoad` has made sure
    // that `to` lies far enough away for at least two rows to remain.
    rows.erase(std::unique(rows.begin(), rows.end(), [](float a, float b) { return b - a < kSameDistance; }),
               rows.end());
    return rows;
}

void AddStretch(MeshData& mesh, const Spline& path, const RoadStyle& style, const Strip& strip, Vec2 stretch) {
    // The middle of the stretch picks the dash, as rounding at either end could land in the next
    // one. With a dash length of 1, the stretch from 3 to 4 gives 3.5, so dash 3, which takes the
    // second of two colours.
    const auto dash = static_cast<std::size_t>((stretch[0] + stretch[1]) / 2 / style.dashLength);
    const Color32 color = Pack(strip.colors[dash % strip.colors.size()]);
    for (const float distance : {stretch[0], stretch[1]}) {
        const Spline::Sample sample = path.At(distance);
        const Quat rotation = sample.Rotation();
        for (const Shapes::ContourPoint& point : strip.points) {
            // Across a road 4 wide, x from -2 to 2 becomes 0 to 1. Along it, the whole path
            // counts, not just the paved part.
            const Vec2 uv(point.position.x / style.width + 0.5f, distance / path.Length() * style.textureTiling);
            mesh.vertices.push_back({sample.position + rotation * Vec3(point.position, 0),
                                     rotation * Vec3(point.normal, 0), uv, color, strip.finish});
        }
    }
    // Two rows with one vertex per contour point, in the order in which the loops above have added
    // them. Stretches share no vertices, so colours change sharply.
    Shapes::StitchGrid(mesh, 2, strip.points.size());
}

// The panel is lowered by half the thickness to bring its upper edge level with the path. `facing`
// is -1 at the start and 1 at the end, which turns it outwards.
void AddEnd(MeshData& mesh, const Spline::Sample& sample, const RoadStyle& style, float facing) {
    MeshData end = Shapes::Plane({style.width, style.thickness});
    Shapes::Paint(end, style.sideColor, {.gloss = 16, .tint = 0});
    mesh.Append(end, Compose(sample.position, sample.Rotation(), kOne) *
                         Compose({0, -style.thickness / 2, 0}, FromEuler({90 * facing, 0, 0}), kOne));
}

}  // namespace

std::vector<MeshData> BuildRoad(const Spline& path, const RoadStyle& style) {
    const float from = std::max(style.from, 0.0f), to = std::min(style.to.value_or(path.Length()), path.Length());
    // Also catches a path without length, by which `AddStretch` would divide.
    if (to - from < kSameDistance) return {};
    const std::vector<Strip> strips = CrossSection(style);
    const std::vector<float> rows = Rows(path, style, from, to);

    std::vector<MeshData> chunks(1);
    float chunkStart = from;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        // A chunk can end only at a row, so it may grow longer than asked. The tolerance lets a
        // row count that falls short by rounding. A straight, undashed road of 50 with chunks of
        // 20 has rows at 0, 20, 40 and 50, and so three chunks.
        if (rows[i] - chunkStart > style.chunkLength - kSameDistance) {
            chunks.emplace_back();
            chunkStart = rows[i];
        }
        for (const Strip& strip : strips) AddStretch(chunks.back(), path, style, strip, {rows[i], rows[i + 1]});
    }
    AddEnd(chunks.front(), path.At(from), style, -1);
    AddEnd(chunks.back(), path.At(to), style, 1);
    return chunks;
}

}  // namespace Engine
