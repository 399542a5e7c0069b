/*
 * Works out the colour of every texel of an atlas by laying a look's coats over the vertex colours
 * in order. Patterns come from seeded noise and seeded dent positions taken in the mesh's space,
 * so they ignore chart borders and come out the same each time. PaintLook places the dents first
 * and then colours the texels in parallel batches, which only read the shared data and write their
 * own entries. Read fills a single coat from data.
 */
#include "engine/paint/surface_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/jobs/job.h"

namespace Engine {
namespace {

constexpr int kTexelsABatch = 4096;

float Hash(IVec3 cell, int seed) {
    // The casts to unsigned make cells with negative coordinates wrap in a defined way.
    std::uint32_t h = static_cast<std::uint32_t>(cell.x) * 73856093u ^ static_cast<std::uint32_t>(cell.y) * 19349663u ^
                      static_cast<std::uint32_t>(cell.z) * 83492791u ^ static_cast<std::uint32_t>(seed) * 2654435761u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits give a value from 0 to 1, both ends included.
    return static_cast<float>(h & 0xffffu) / 65535.f;
}

/// Smooth value noise from 0 to 1.
float Noise(Vec3 point, int seed) {
    const Vec3 floor = glm::floor(point);
    const IVec3 cell(floor);
    Vec3 t = point - floor;
    // The curve is flat at 0 and 1, so the noise has no visible creases where cells meet.
    t = t * t * (3.f - 2.f * t);
    float corners[2][2][2];
    for (int z = 0; z < 2; ++z) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) corners[z][y][x] = Hash(cell + IVec3(x, y, z), seed);
        }
    }
    const auto lerp = [](float a, float b, float k) { return a + (b - a) * k; };
    const float near =
        lerp(lerp(corners[0][0][0], corners[0][0][1], t.x), lerp(corners[0][1][0], corners[0][1][1], t.x), t.y);
    const float far =
        lerp(lerp(corners[1][0][0], corners[1][0][1], t.x), lerp(corners[1][1][0], corners[1][1][1], t.x), t.y);
    return lerp(near, far, t.z);
}

/// Three octaves: broad shapes with ragged edges.
float Ragged(Vec3 point, int seed) {
    // The weights add up to 1, so the result stays between 0 and 1. The factors 2.03 and 4.1 are
    // not whole, which keeps the three lattices from lining up.
    return (Noise(point, seed) * 0.57f + Noise(point * 2.03f, seed + 1) * 0.29f +
            Noise(point * 4.1f, seed + 2) * 0.14f);
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Color Mix(Color a, Color b, float k) {
    return a + (b - a) * k;
}

struct Dent {
    Vec3 centre;
    float radius;
};

std::vector<Dent> PlaceDents(const PaintAtlas& atlas, const SurfaceLayer& layer) {
    std::vector<Dent> dents;
    if (atlas.texels.empty()) return dents;
    Generator chance(static_cast<std::uint64_t>(layer.seed) * 7919u + 17u);
    // The limit on tries ends the search when the surface has no room left, so there can be fewer
    // dents than asked for. A count of 8 allows 320 tries.
    for (int tries = 0; tries < layer.count * 40 && static_cast<int>(dents.size()) < layer.count; ++tries) {
        const SurfaceTexel& texel = atlas.texels[chance.Range(0, static_cast<int>(atlas.texels.size()))];
        // Dents go on the panels that the eye meets, and apart from one another.
        if (texel.border || texel.normal.y < -0.2f) continue;
        // With a radius of 0.25, centres lie at least 0.4 apart. The sizes drawn below reach
        // 0.3125, so neighbouring dents can still overlap a little.
        const bool crowded = std::any_of(dents.begin(), dents.end(), [&](const Dent& dent) {
            return glm::distance(dent.centre, texel.position) < layer.radius * 1.6f;
        });
        if (!crowded) dents.push_back({texel.position, layer.radius * chance.Range(0.75f, 1.25f)});
    }
    return dents;
}

/// A dent's shadow and the glint on its far rim, as a factor on the colour.
float DentShade(const std::vector<Dent>& dents, const SurfaceTexel& texel, float strength) {
    float shade = 1;
    for (const Dent& dent : dents) {
        const float t = glm::distance(dent.centre, texel.position) / dent.radius;
        // The rim's glow has faded to about 0.005 by here, so cutting it off leaves no visible
        // edge.
        if (t >= 1.2f) continue;
        const Vec3 across = texel.position - dent.centre;
        // `side` is near 1 above the centre and near -1 below it. The centre itself has no
        // direction to normalize and gets 0.
        const float side = glm::length(across) > 0 ? glm::dot(glm::normalize(across), Vec3(0.3f, 0.9f, 0.3f)) : 0;
        // Lit from above: the hollow's upper half is in shadow, its lower half and the far rim catch the light.
        const float hollow = t < 1 ? (1 - t * t) : 0;
        const float rim = std::exp(-(t - 0.95f) * (t - 0.95f) / 0.012f);
        // Overlapping dents multiply. At the centre of a dent with a strength of 1, the hollow is
        // 1 and the rim almost 0, which leaves 1 - 0.5 * 0.55 = 0.725.
        shade *= 1 - strength * 0.5f * hollow * (0.55f + 0.45f * side) +
                 strength * 0.35f * hollow * std::max(-side, 0.f) + strength * 0.3f * rim * std::max(-side, 0.f) -
                 strength * 0.25f * rim * std::max(side, 0.f);
    }
    return std::max(shade, 0.f);
}

}  // namespace

std::vector<Color32> PaintLook(const PaintAtlas& atlas, const SurfaceLook& look) {
    Bounds bounds;
    for (const SurfaceTexel& texel : atlas.texels) bounds.Include(texel.position);
    // The lower limit avoids a division by zero in `lowness` for a flat mesh.
    const float height = std::max(bounds.Size().y, 1e-3f);
    // Dents are placed before the parallel pass because each depends on those placed earlier; the
    // workers then only read the lists.
    std::vector<std::vector<Dent>> dents(look.size());
    for (std::size_t k = 0; k < look.size(); ++k) {
        if (look[k].kind == SurfaceLayer::Kind::Dents) dents[k] = PlaceDents(atlas, look[k]);
    }

    // Every texel on its own, so that the work spreads over the workers.
    std::vector<Color32> packed(atlas.texels.size());
    const auto paint = [&](int index) {
        const SurfaceTexel& texel = atlas.texels[static_cast<std::size_t>(index)];
        Color color = Unpack(texel.color);
        for (std::size_t k = 0; k < look.size(); ++k) {
            const SurfaceLayer& layer = look[k];
            const Vec3 at = texel.position * layer.scale;
            switch (layer.kind) {
                case SurfaceLayer::Kind::Fill:
                    color = Mix(color, layer.color, layer.opacity);
                    break;
                case SurfaceLayer::Kind::Stain: {
                    const float lowness = 1 - (texel.position.y - bounds.min.y) / height;
                    // `lowness` runs from 1 at the bottom to 0 at the top, so a `low` of 0.4 adds
                    // 0.2 at the bottom and takes 0.2 away at the top.
                    const float amount = Ragged(at, layer.seed) + layer.low * (lowness - 0.5f);
                    // More cover lowers the threshold. A cover of 0.5 fades the stain in between
                    // 0.44 and 0.56, which gives it a soft edge.
                    const float weight = SmoothStep(1 - layer.cover - 0.06f, 1 - layer.cover + 0.06f, amount);
                    const float grain = 0.82f + 0.36f * Noise(at * 9.f, layer.seed + 5);
                    color = Mix(color, layer.color * grain, weight * layer.opacity);
                    break;
                }
                case SurfaceLayer::Kind::Bubbles: {
                    const float cells = Noise(at, layer.seed) * 0.6f + Noise(at * 2.7f, layer.seed + 3) * 0.4f;
                    const float shade = 0.8f + 0.2f * SmoothStep(0.25f, 0.6f, cells);
                    color = Mix(color, layer.color * shade, layer.opacity);
                    break;
                }
                case SurfaceLayer::Kind::Dents: {
                    const float shade = DentShade(dents[k], texel, layer.opacity);
                    // Dents darken or brighten the coats beneath them, so a coat listed after them
                    // is laid over their shading.
                    color = Color{color.r * shade, color.g * shade, color.b * shade, 1};
                    break;
                }
            }
        }
        packed[static_cast<std::size_t>(index)] = Pack(color.WithAlpha(1));
    };
    // The job refers to locals of this function, so it must be complete before they go out of
    // scope.
    Job(static_cast<int>(packed.size()), kTexelsABatch, paint).Complete();
    return packed;
}

void Read(const Data& data, SurfaceLayer& layer) {
    data.AllowOnly({"kind", "color", "opacity", "scale", "cover", "low", "count", "radius", "seed"});
    layer.kind = data["kind"].Choice<SurfaceLayer::Kind>({{"fill", SurfaceLayer::Kind::Fill},
                                                          {"stain", SurfaceLayer::Kind::Stain},
                                                          {"dents", SurfaceLayer::Kind::Dents},
                                                          {"bubbles", SurfaceLayer::Kind::Bubbles}});
    // From here on, a key that is left out keeps the value that the layer already has.
    layer.color = data.Get("color", layer.color);
    layer.opacity = data.Get("opacity", layer.opacity);
    layer.scale = data.Get("scale", layer.scale);
    layer.cover = data.Get("cover", layer.cover);
    layer.low = data.Get("low", layer.low);
    layer.count = data.Get("count", layer.count);
    layer.radius = data.Get("radius", layer.radius);
    layer.seed = data.Get("seed", layer.seed);
}

}  // namespace Engine
