#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace Engine {

/// One pixel of a paint atlas, as the surface that it covers.
struct SurfaceTexel {
    Vec3 position{0};  ///< In the mesh's own space.
    Vec3 normal{0, 1, 0};
    Color32 color;  ///< The vertex colour that it replaces.
    std::uint32_t pixel = 0;
    bool border = false;  ///< Padding around a chart, which only keeps smooth sampling from bleeding.
};

/// A mesh laid out again so that every painted face has pixels of its own in one texture: painting a pixel changes
/// one place on the surface. Faces are grouped into charts that face one of six sides and are laid flat as seen from
/// that side, at one density for the whole mesh.
struct PaintAtlas {
    MeshData
        mesh;  ///< The same triangles in the same order. Painted vertices are white: the texture holds their colour.
    IVec2 size{0};
    std::vector<SurfaceTexel> texels;
    std::vector<std::int32_t> texelAt;  ///< For each pixel, its entry in `texels`, or -1.
    float density = 0;                  ///< Pixels to a unit of length.
};

/// Faces whose vertices keep out the material's texture (a `tint` of 0) stay as they are and get no pixels.
PaintAtlas BuildPaintAtlas(const MeshData& source, IVec2 size, int padding = 2);

}  // namespace Engine
