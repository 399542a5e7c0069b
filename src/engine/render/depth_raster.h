#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine {

/// Draws the depth of meshes into a part of a 16-bit depth map in main memory, as a card does with a depth test that
/// keeps the nearer and a polygon offset: for a software rasteriser's shadows, whose threads would otherwise draw the
/// few tiles that the casters fall in while the frame waits for them.
class DepthRaster {
public:
    /// Starts a map of `size` texels on a side, of which only `region` is drawn, cleared to the far depth.
    void Begin(int size, PixelRegion region);
    /// Draws the faces of `mesh` that `toClip` turns to the front; `clockwise` says which winding that is, as the
    /// map's rows run upwards. `slope` and `units` are a polygon offset's factor and units.
    void Draw(const MeshData& mesh, const Mat4& toClip, bool clockwise, float slope, float units);

    PixelRegion Region() const { return region; }
    /// The region's depths, a row at a time from its bottom row.
    const std::vector<std::uint16_t>& Depths() const { return depths; }

private:
    struct Corner {
        std::int32_t x, y;  ///< In 256ths of a texel.
        float z;
        bool inside;  ///< In front of the eye and near the map: elsewhere a corner has no place on it.
    };

    void Triangle(const Corner& a, const Corner& b, const Corner& c, bool clockwise, float slope, float units);

    int size = 0;
    PixelRegion region;
    std::vector<std::uint16_t> depths;
    std::vector<Corner> corners;  ///< The mesh's vertices on the map, kept from mesh to mesh.
};

}  // namespace Engine
