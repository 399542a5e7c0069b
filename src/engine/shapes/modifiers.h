#pragma once

#include <cstddef>

#include "engine/render/mesh.h"

// Changes to finished geometry.
namespace Engine::Shapes {

enum class Axis : std::uint8_t { X, Y, Z };

/// Joins `rows` runs of `columns` vertices at the mesh's end into a surface, leaving out triangles with no area.
/// Seen from outside, the columns run to the right and the rows upward.
void StitchGrid(MeshData& mesh, std::size_t rows, std::size_t columns);

/// Lays a shape that was built around y along `axis`. Its z becomes up.
MeshData Along(Axis axis, const MeshData& mesh);

/// Scales and shifts the mesh more and more towards its far end on `axis`, where `scale` and `shift` apply in full.
void Taper(MeshData& mesh, Axis axis, Vec3 scale, Vec3 shift);

/// Gives every triangle its own normal, for a faceted look.
void ShadeFlat(MeshData& mesh);
/// Shades across all edges, seams included.
void ShadeSmooth(MeshData& mesh);

void Paint(MeshData& mesh, Color color, Finish finish = {});

/// Stretches the texture over the mesh, upright to someone who looks at it from the side `from`.
void ProjectUv(MeshData& mesh, Vec3 from);
/// Shows the whole texture on each of the mesh's six sides.
void ProjectUvOnSides(MeshData& mesh);
/// Squeezes the texture coordinates into a region of the texture.
void MapUv(MeshData& mesh, Area region);

}  // namespace Engine::Shapes
