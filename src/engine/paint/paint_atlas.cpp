/*
 * Gives the painted triangles of a mesh their own places in a texture, and records which surface
 * point lies under each pixel. Triangles facing the same side and sharing corners become one
 * chart, flattened along that side's axis. A search finds the greatest density at which the charts
 * pack, then the mesh is rebuilt with new texture coordinates and each painted triangle is
 * rasterised into texels. Padding comes last and copies texels outward from the chart edges.
 */
#include "engine/paint/paint_atlas.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kWeld = 1e-4f;  ///< Corners closer than this are one corner, so that a chart crosses hard edges.

struct Chart {
    int side = 0;  ///< 0 to 5: +x, -x, +y, -y, +z, -z.
    // The box starts inside out, so the first point sets both ends.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    IVec2 at{0};  ///< Its corner in the texture, in pixels.
};

// The largest component picks the axis, with ties going to x, then y. The normal need not have
// unit length: (0.2, -0.9, 0.3) gives axis 1 and a negative sign, so side 3, which is -y.
int SideOf(Vec3 normal) {
    const Vec3 magnitude = glm::abs(normal);
    const int axis =
        magnitude.x >= magnitude.y && magnitude.x >= magnitude.z ? 0 : (magnitude.y >= magnitude.z ? 1 : 2);
    return axis * 2 + (normal[axis] < 0 ? 1 : 0);
}

/// The point as seen from its chart's side.
Vec2 Flatten(Vec3 point, int side) {
    // Drops the axis the side faces along: x sides keep z and y, y sides keep x and z, z sides
    // keep x and y.
    static constexpr std::array<IVec2, 3> kAxes{IVec2(2, 1), IVec2(0, 2), IVec2(0, 1)};
    const IVec2 axes = kAxes[side / 2];
    return {point[axes.x], point[axes.y]};
}

// Triangles joined directly or through others share one root, an item that is its own parent.
// `Find` shortens the chain as it climbs, so it writes to `parent` even when used as a lookup.
struct DisjointSets {
    explicit DisjointSets(std::size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
    std::size_t Find(std::size_t item) {
        while (parent[item] != item) item = parent[item] = parent[parent[item]];
        return item;
    }
    void Join(std::size_t a, std::size_t b) { parent[Find(a)] = Find(b); }
    std::vector<std::size_t> parent;
};

// Packs three 20-bit cell numbers and the side, which fits the low three bits, without overlap.
// The side is part of the key so that faces on different sides never join, even at a common
// corner. Going through a signed integer keeps negative coordinates defined: cell -1 becomes
// 0xfffff.
std::uint64_t WeldKey(Vec3 point, int side) {
    const auto cell = [](float v) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(v / kWeld)) & 0xfffff);
    };
    return (cell(point.x) << 43) ^ (cell(point.y) << 23) ^ (cell(point.z) << 3) ^ static_cast<std::uint64_t>(side);
}

/// Lays the charts in rows, tallest first. False when they do not fit at this density.
bool Pack(std::vector<Chart>& charts, const std::vector<std::size_t>& order, IVec2 size, float density, int padding) {
    IVec2 cursor{0};
    int rowHeight = 0;
    for (const std::size_t index : order) {
        Chart& chart = charts[index];
        // Padding on both sides plus one spare pixel. A chart of 2.5 by 1 units at density 10 with
        // padding 2 takes 25 + 4 + 1 = 30 by 10 + 4 + 1 = 15 pixels.
        const IVec2 extent = IVec2(glm::ceil((chart.max - chart.min) * density)) + 2 * padding + 1;
        if (extent.x > size.x) return false;
        // The next row starts below the tallest chart of this one, so the height is used before it
        // is cleared.
        if (cursor.x + extent.x > size.x) cursor = {0, cursor.y + rowHeight}, rowHeight = 0;
        if (cursor.y + extent.y > size.y) return false;
        chart.at = cursor + padding;
        cursor.x += extent.x;
        rowHeight = std::max(rowHeight, extent.y);
    }
    return true;
}

Color32 Mix(const std::array<Color32, 3>& colors, Vec3 weights) {
    const auto channel = [&](auto member) {
        const float value = weights.x * static_cast<float>(colors[0].*member) +
                            weights.y * static_cast<float>(colors[1].*member) +
                            weights.z * static_cast<float>(colors[2].*member);
        // Adding a half rounds to the nearest value: 127.6 becomes 128.
        return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
    };
    return {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), 255};
}

/// Gives each pixel whose centre lies in the triangle the place on the surface under it.
void Rasterise(PaintAtlas& atlas, const std::array<Vec2, 3>& corners, const std::array<const Vertex*, 3>& vertices) {
    // Twice the signed area of a triangle. Dividing by the whole triangle's value gives weights
    // that sum to 1 and are positive inside, whichever way the corners wind.
    const auto edge = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const float area = edge(corners[0], corners[1], corners[2]);
    // A triangle seen edge on covers no pixels, and its area would be a divisor near zero.
    if (std::abs(area) < 1e-9f) return;
    const IVec2 low = glm::max(IVec2(glm::floor(glm::min(glm::min(corners[0], corners[1]), corners[2]))), IVec2(0));
    const IVec2 high = glm::min(IVec2(glm::ceil(glm::max(glm::max(corners[0], corners[1]), corners[2]))), atlas.size);
    const std::array<Color32, 3> colors{vertices[0]->color, vertices[1]->color, vertices[2]->color};
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Vec3 weights = Vec3(edge(corners[1], corners[2], centre), edge(corners[2], corners[0], centre),
                                      edge(corners[0], corners[1], centre)) /
                                 area;
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            const auto pixel = static_cast<std::uint32_t>(y * atlas.size.x + x);
            // A centre on a shared edge passes the test for both triangles; the first one keeps
            // it, so a pixel has one texel at most.
            if (atlas.texelAt[pixel] >= 0) continue;
            const Vec3 normal =
                weights.x * vertices[0]->normal + weights.y * vertices[1]->normal + weights.z * vertices[2]->normal;
            atlas.texelAt[pixel] = static_cast<std::int32_t>(atlas.texels.size());
            atlas.texels.push_back({.position = weights.x * vertices[0]->position + weights.y * vertices[1]->position +
                                                weights.z * vertices[2]->position,
                                    .normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0),
                                    .color = Mix(colors, weights),
                                    .pixel = pixel});
        }
    }
}

/// Grows every chart by copies of its edge pixels.
void Pad(PaintAtlas& atlas, int padding) {
    // Straight neighbours come before diagonal ones, so a pixel copies from the closest chart
    // pixel when it has a choice.
    static constexpr std::array<IVec2, 8> kAround{IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1),  IVec2(0, -1),
                                                  IVec2(1, 1), IVec2(-1, 1), IVec2(1, -1), IVec2(-1, -1)};
    for (int round = 0; round < padding; ++round) {
        // New pixels are gathered first and written after the scan. Written at once, they would be
        // picked up as neighbours in the same round, and a chart would grow by more than one
        // pixel.
        std::vector<std::pair<std::uint32_t, std::int32_t>> grown;
        for (int y = 0; y < atlas.size.y; ++y) {
            for (int x = 0; x < atlas.size.x; ++x) {
                if (atlas.texelAt[y * atlas.size.x + x] >= 0) continue;
                for (const IVec2 step : kAround) {
                    const IVec2 next = IVec2(x, y) + step;
                    if (next.x < 0 || next.y < 0 || next.x >= atlas.size.x || next.y >= atlas.size.y) continue;
                    const std::int32_t from = atlas.texelAt[next.y * atlas.size.x + next.x];
                    if (from < 0) continue;
                    grown.emplace_back(y * atlas.size.x + x, from);
                    break;
                }
            }
        }
        for (const auto& [pixel, from] : grown) {
            // A copy, as the list may move in memory when it grows. It keeps the position and
            // normal of the edge texel it came from.
            SurfaceTexel texel = atlas.texels[from];
            texel.pixel = pixel;
            texel.border = true;
            atlas.texelAt[pixel] = static_cast<std::int32_t>(atlas.texels.size());
            atlas.texels.push_back(texel);
        }
    }
}

}  // namespace

PaintAtlas BuildPaintAtlas(const MeshData& source, IVec2 size, int padding) {
    PaintAtlas atlas;
    atlas.size = size;
    atlas.texelAt.assign(static_cast<std::size_t>(size.x) * size.y, -1);
    const std::size_t triangles = source.indices.size() / 3;
    const auto corner = [&](std::size_t triangle, int k) -> const Vertex& {
        return source.vertices[source.indices[triangle * 3 + k]];
    };

    // Group the painted faces into charts by side, joining those that share a corner.
    std::vector<int> sides(triangles, -1);
    DisjointSets sets(triangles);
    std::unordered_map<std::uint64_t, std::size_t> firstAtCorner;
    for (std::size_t t = 0; t < triangles; ++t) {
        // One corner without tint leaves the whole triangle unpainted. Its side stays -1, and it
        // passes through to the new mesh without a chart.
        if (corner(t, 0).finish.tint == 0 || corner(t, 1).finish.tint == 0 || corner(t, 2).finish.tint == 0) continue;
        const Vec3 a = corner(t, 0).position;
        const Vec3 normal = glm::cross(corner(t, 1).position - a, corner(t, 2).position - a);
        // A triangle without area has no normal of its own, so its first corner's stands in.
        sides[t] = SideOf(glm::length(normal) > 0 ? normal : corner(t, 0).normal);
        for (int k = 0; k < 3; ++k) {
            // The first triangle at a welded corner is remembered, and later ones on the same side
            // join its set.
            const auto [found, fresh] = firstAtCorner.try_emplace(WeldKey(corner(t, k).position, sides[t]), t);
            if (!fresh) sets.Join(t, found->second);
        }
    }
    std::vector<int> chartOf(triangles, -1);
    std::unordered_map<std::size_t, int> chartOfSet;
    std::vector<Chart> charts;
    for (std::size_t t = 0; t < triangles; ++t) {
        if (sides[t] < 0) continue;
        // The next chart number is offered for each set but taken only when the set is new, so
        // numbers match positions in `charts`.
        const auto [found, fresh] = chartOfSet.try_emplace(sets.Find(t), static_cast<int>(charts.size()));
        if (fresh) charts.push_back({.side = sides[t]});
        chartOf[t] = found->second;
        Chart& chart = charts[found->second];
        for (int k = 0; k < 3; ++k) {
            const Vec2 flat = Flatten(corner(t, k).position, chart.side);
            chart.min = glm::min(chart.min, flat);
            chart.max = glm::max(chart.max, flat);
        }
    }

    // The densest layout that fits.
    std::vector<std::size_t> order(charts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return charts[a].max.y - charts[a].min.y > charts[b].max.y - charts[b].min.y;
    });
    // Halves the range 24 times, with `low` moving only to densities that fitted. For a side of
    // 1024 the last gap is about 0.00006 pixels a unit.
    float low = 0;
    float high = static_cast<float>(std::max(size.x, size.y));
    for (int step = 0; step < 24; ++step) {
        const float middle = (low + high) / 2;
        (Pack(charts, order, size, middle, padding) ? low : high) = middle;
    }
    atlas.density = low;
    // The last trial may have failed and left charts placed for another density, so they are laid
    // out again at the chosen one.
    Pack(charts, order, size, low, padding);

    // The same triangles, with a vertex for each chart that a corner belongs to.
    std::unordered_map<std::uint64_t, std::uint32_t> remapped;
    atlas.mesh.indices.reserve(source.indices.size());
    const Vec2 toUv = 1.f / Vec2(size);
    for (std::size_t t = 0; t < triangles; ++t) {
        std::array<Vec2, 3> pixels{};
        std::array<const Vertex*, 3> corners{};
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = source.indices[t * 3 + k];
            const Vertex& vertex = source.vertices[index];
            corners[k] = &vertex;
            const int chart = chartOf[t];
            if (chart >= 0) {
                pixels[k] =
                    Vec2(charts[chart].at) + (Flatten(vertex.position, charts[chart].side) - charts[chart].min) * low;
            }
            // The low 24 bits hold the chart number plus one, with 0 for no chart. Vertex 5 used
            // by charts 2 and 3 gets two keys and so two copies, each with its own texture
            // coordinates.
            const auto key = (static_cast<std::uint64_t>(index) << 24) | static_cast<std::uint64_t>(chart + 1);
            const auto [found, fresh] =
                remapped.try_emplace(key, static_cast<std::uint32_t>(atlas.mesh.vertices.size()));
            if (fresh) {
                Vertex copy = vertex;
                if (chart >= 0) {
                    copy.uv = pixels[k] * toUv;
                    // The colour moves into the texels, so the vertex turns white and keeps only
                    // its alpha. `corners` points at the source vertices, which still have the
                    // colour when the triangle is rasterised.
                    copy.color = {255, 255, 255, vertex.color.a};
                }
                atlas.mesh.vertices.push_back(copy);
            }
            atlas.mesh.indices.push_back(found->second);
        }
        if (chartOf[t] >= 0) Rasterise(atlas, pixels, corners);
    }
    // Has to wait for all triangles: a border pixel laid earlier would count as taken, and
    // `Rasterise` would skip it.
    Pad(atlas, padding);
    return atlas;
}

}  // namespace Engine
