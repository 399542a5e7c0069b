#include "engine/render/depth_raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// Corners are placed to a 256th of a texel, as a card places them, so that neighbouring faces meet exactly.
constexpr int kSubTexel = 256;
/// Corners further off the map than this many of its sides are left out, so that the fixed coordinates fit: a face
/// that long would reach some hundreds of times the map's side.
constexpr float kReach = 64;
constexpr float kFar = 65535.0f;
/// The smallest step of a 16-bit depth, in which a polygon offset's units count.
constexpr float kDepthStep = 1.0f / 65535.0f;

/// Of two faces that share an edge, which walk it in turns, only one owns a texel centred on it.
bool Owns(std::int64_t dx, std::int64_t dy) {
    return dy > 0 || (dy == 0 && dx < 0);
}

/// The first texel whose centre lies at or after `fixed`, in 256ths of a texel.
int FirstCentreFrom(std::int64_t fixed) {
    const std::int64_t shifted = fixed - kSubTexel / 2;
    return static_cast<int>(shifted >= 0 ? (shifted + kSubTexel - 1) / kSubTexel : -(-shifted / kSubTexel));
}

/// The last texel whose centre lies at or before `fixed`.
int LastCentreTo(std::int64_t fixed) {
    const std::int64_t shifted = fixed - kSubTexel / 2;
    return static_cast<int>(shifted >= 0 ? shifted / kSubTexel : -((-shifted + kSubTexel - 1) / kSubTexel));
}

/// Floored division, for edges crossing a row on either side of its first texel.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

void DepthRaster::Begin(int mapSize, PixelRegion drawn) {
    size = mapSize;
    region = {glm::clamp(drawn.min, IVec2(0), IVec2(size)), glm::clamp(drawn.max, IVec2(0), IVec2(size))};
    const IVec2 extent = region.Size();
    depths.assign(static_cast<std::size_t>(extent.x) * extent.y, static_cast<std::uint16_t>(kFar));
}

void DepthRaster::Draw(const MeshData& mesh, const Mat4& toClip, bool clockwise, float slope, float units) {
    if (region.IsEmpty()) return;
    corners.resize(mesh.vertices.size());
    const float half = 0.5f * static_cast<float>(size);
    const float limit = kReach * static_cast<float>(size);
    // The sun's lens is orthographic, which leaves out the division.
    const bool affine = toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0 && toClip[3][3] == 1;
    const Mat3 turn(toClip);
    const Vec3 shift(toClip[3]);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 position = mesh.vertices[i].position;
        Vec4 clip(turn * position + shift, 1);
        if (!affine) clip = toClip * Vec4(position, 1);
        const Vec3 ndc = affine ? Vec3(clip) : Vec3(clip) / clip.w;
        const float x = (ndc.x + 1) * half, y = (ndc.y + 1) * half;
        const bool inside = clip.w > 0 && std::abs(x) < limit && std::abs(y) < limit;
        corners[i] = {inside ? static_cast<std::int32_t>(std::floor(x * kSubTexel + 0.5f)) : 0,
                      inside ? static_cast<std::int32_t>(std::floor(y * kSubTexel + 0.5f)) : 0, ndc.z * 0.5f + 0.5f,
                      inside};
    }
    const std::vector<std::uint32_t>& indices = mesh.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], clockwise, slope, units);
    }
}

void DepthRaster::Triangle(const Corner& a, const Corner& b0, const Corner& c0, bool clockwise, float slope,
                           float units) {
    if (!a.inside || !b0.inside || !c0.inside) return;
    // Texels whose centres the corners' box holds, within the region.
    const int left = std::max(region.min.x, FirstCentreFrom(std::min({a.x, b0.x, c0.x})));
    const int right = std::min(region.max.x - 1, LastCentreTo(std::max({a.x, b0.x, c0.x})));
    const int bottom = std::max(region.min.y, FirstCentreFrom(std::min({a.y, b0.y, c0.y})));
    const int top = std::min(region.max.y - 1, LastCentreTo(std::max({a.y, b0.y, c0.y})));
    if (left > right || bottom > top) return;

    const std::int64_t area =
        static_cast<std::int64_t>(b0.x - a.x) * (c0.y - a.y) - static_cast<std::int64_t>(b0.y - a.y) * (c0.x - a.x);
    // Rows run upwards, so a positive area winds anticlockwise. Back faces cast nothing.
    if (area == 0 || (area < 0) != clockwise) return;
    const Corner* b = &b0;
    const Corner* c = &c0;
    if (area < 0) std::swap(b, c);

    // The depth across the face, in texels of the map.
    const float ex = static_cast<float>(b->x - a.x) / kSubTexel, ey = static_cast<float>(b->y - a.y) / kSubTexel;
    const float fx = static_cast<float>(c->x - a.x) / kSubTexel, fy = static_cast<float>(c->y - a.y) / kSubTexel;
    const float denominator = ex * fy - fx * ey;
    const float dzdx = ((b->z - a.z) * fy - (c->z - a.z) * ey) / denominator;
    const float dzdy = ((c->z - a.z) * ex - (b->z - a.z) * fx) / denominator;
    const float offset = slope * std::max(std::abs(dzdx), std::abs(dzdy)) + units * kDepthStep;
    const float ax = static_cast<float>(a.x) / kSubTexel, ay = static_cast<float>(a.y) / kSubTexel;

    // Each edge's function is positive on the inner side, and falls by its rise for each texel to the right.
    struct Edge {
        std::int64_t fromX, fromY, dx, dy, bias;
    };
    const auto edge = [](const Corner& from, const Corner& to) {
        const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
        return Edge{from.x, from.y, dx, dy, Owns(dx, dy) ? 0 : -1};
    };
    const Edge edges[3] = {edge(a, *b), edge(*b, *c), edge(*c, a)};
    const int width = region.Size().x;
    const std::int64_t centreX = static_cast<std::int64_t>(left) * kSubTexel + kSubTexel / 2;
    for (int y = bottom; y <= top; ++y) {
        const std::int64_t centreY = static_cast<std::int64_t>(y) * kSubTexel + kSubTexel / 2;
        // The span of the row inside all three edges, from where each crosses it.
        int from = left, to = right;
        for (const Edge& e : edges) {
            const std::int64_t atLeft = e.dx * (centreY - e.fromY) - e.dy * (centreX - e.fromX) + e.bias;
            const std::int64_t step = e.dy * kSubTexel;
            if (step == 0) {
                if (atLeft < 0) from = right + 1;
            } else if (step > 0) {
                to = static_cast<int>(std::min<std::int64_t>(to, left + FloorDivide(atLeft, step)));
            } else {
                // The first texel where the function has risen to 0: its fall rounded up.
                from = static_cast<int>(std::max<std::int64_t>(from, left + FloorDivide(-atLeft - step - 1, -step)));
            }
        }
        if (from > to) continue;
        std::uint16_t* row = depths.data() + static_cast<std::ptrdiff_t>(y - region.min.y) * width;
        const float rowDepth = a.z + dzdy * (static_cast<float>(y) + 0.5f - ay);
        const float firstCentre = static_cast<float>(region.min.x) + 0.5f - ax;
        for (int i = from - region.min.x, last = to - region.min.x; i <= last; ++i) {
            const float z = rowDepth + dzdx * (static_cast<float>(i) + firstCentre);
            // Never below 0, where cutting off the fraction of a value half up is rounding it.
            const float scaled = std::clamp(z + offset, 0.0f, 1.0f) * kFar;
            const auto depth = static_cast<std::uint16_t>(scaled + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
            // Beyond the near or far plane the card would have clipped the face away.
            const bool clipped = z < 0 || z > 1;
            row[i] = clipped ? row[i] : std::min(row[i], depth);
        }
    }
}

}  // namespace Engine
