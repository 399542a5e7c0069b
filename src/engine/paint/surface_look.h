#pragma once

#include <vector>

#include "engine/core/data.h"
#include "engine/paint/paint_atlas.h"

namespace Engine {

/// One coat of a look, worked out from where each pixel lies on the surface, so that it runs on across charts.
struct SurfaceLayer {
    enum class Kind { Fill, Stain, Dents, Bubbles };
    Kind kind = Kind::Fill;
    Color color = kWhite;
    float opacity = 1;
    float scale = 2;    ///< Stain and bubbles: blotches to a unit of length.
    float cover = 0.5;  ///< Stain: the share of the surface that it covers, before `low`.
    float low = 0;      ///< Stain: how much more of it there is near the bottom.
    int count = 8;      ///< Dents.
    float radius = 0.25f;
    int seed = 1;
};

/// How a surface looks before or after a tool: coats over the colours of its vertices.
using SurfaceLook = std::vector<SurfaceLayer>;

/// The look's colour for each texel, alpha left at 255.
std::vector<Color32> PaintLook(const PaintAtlas& atlas, const SurfaceLook& look);

void Read(const Data& data, SurfaceLayer& layer);

}  // namespace Engine
