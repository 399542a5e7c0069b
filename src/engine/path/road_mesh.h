#pragma once

#include <optional>
#include <vector>

#include "engine/path/spline.h"
#include "engine/render/mesh.h"

namespace Engine {

/// A lane, stripe or kerb that runs the length of a road.
struct RoadBand {
    float width = 0;                    ///< Bands with none share what the others leave.
    float height = 0;                   ///< Above the path: a kerb.
    std::vector<Color> colors{kWhite};  ///< Several take turns, each for the road's `dashLength`.
    Finish finish{.gloss = 16};
};

struct RoadStyle {
    float width = 4;
    float thickness = 0.3f;                   ///< Below the path.
    std::vector<RoadBand> bands{RoadBand{}};  ///< From the middle outwards; the first spans the middle.
    Color sideColor = Color::Hex(0x8e9bb3);
    float dashLength = 1;
    float textureTiling = 1;  ///< How often the texture repeats over the whole length.
    float chunkLength = 20;
    float from = 0;  ///< The stretch of the path that is paved.
    std::optional<float> to;
};

/// The road's surface, sides and ends, in pieces that can be culled one by one.
std::vector<MeshData> BuildRoad(const Spline& path, const RoadStyle& style);

}  // namespace Engine
