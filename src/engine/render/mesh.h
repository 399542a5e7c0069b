#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace Engine {

/// How one vertex answers light. It lets paint, rubber, glass and lamps share one mesh and one draw.
struct Finish {
    std::uint8_t gloss = 64;  ///< Strength of the highlight and of the sky's reflection.
    std::uint8_t glow = 0;    ///< How far the vertex shows its own colour whatever the light.
    std::uint8_t tint = 255;  ///< How far the material's colour and texture apply: 0 keeps tyres black on a red car.
    std::uint8_t unused = 0;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  ///< From the picture's bottom left.
    Color32 color;
    Finish finish;
};

/// Triangles in main memory. Front faces wind clockwise, so cross(b - a, c - a) points out of the face.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds another mesh, moved by `matrix`. A mirroring matrix keeps its faces outward.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1));
    /// Gives each vertex the area-weighted normal of the triangles that use it.
    void RecalculateNormals();
    Bounds Measure() const;
};

/// Turns normals as `matrix` turns their surface, though not to length 1. It survives a flattening or mirroring scale.
Mat3 NormalMatrix(const Mat4& matrix);

/// A mesh is shown by its coarser copy where its box is at most this many pixels across, of a view 960 high.
inline constexpr float kFarCopyPixels = 40;

struct GpuMesh;

/// Geometry that can be drawn. It reaches the graphics card when first drawn, so logic needs no display.
class Mesh {
public:
    explicit Mesh(MeshData data = {});

    const MeshData& Geometry() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    void Set(MeshData geometry);
    /// Goes up with every change, and no two meshes share one: a mesh made afresh where another was is told apart.
    std::uint64_t Revision() const { return revision; }
    /// The glossiest of its vertices' finishes.
    std::uint8_t MostGloss() const;
    /// Whether the corners of each triangle face nearly one way, so that light worked out at them is the light all
    /// over it: within 8 degrees, where the sun's light differs by under a level of a channel.
    bool IsFlat() const;

    /// How to make a coarser copy, shown where the mesh is small in view. It is made the first time it is wanted,
    /// since most meshes are never seen that small, and `make` may give none where coarser is not worth it.
    void SetFarCopy(std::function<std::shared_ptr<const Mesh>()> make);
    /// The coarser copy, or none.
    const Mesh* FarCopy() const;

    mutable std::shared_ptr<GpuMesh> gpu;  ///< The renderer's copy.

private:
    static std::uint64_t NewRevision();

    MeshData data;
    Bounds bounds;
    std::uint64_t revision = NewRevision();
    mutable std::optional<std::uint8_t> mostGloss;
    mutable std::optional<bool> flat;
    mutable std::function<std::shared_ptr<const Mesh>()> makeFar;
    mutable std::shared_ptr<const Mesh> far;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Engine
