#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/shapes/contour.h"

// White geometry around the origin. Round shapes stand around the y axis; `detail` scales the number of pieces.
namespace Engine::Shapes {

/// How many sides a circle of `radius` deserves on a model of about life size.
int SidesFor(float radius, float detail = 1);
/// The fewest sides, an even number of at least 4, with which a circle of `radius` strays at most `tolerance`.
int SidesWithin(float radius, float tolerance);

/// Turns a profile of (radius, y) around the y axis. Less than a whole turn is centred on +z and has closed ends.
MeshData Lathe(const Contour& profile, int sides, float degrees = 360);
MeshData Sphere(float radius, int sides);
/// The upper half of a sphere, on a flat base at y = 0.
MeshData Dome(float radius, int sides);
/// With two different radii, a cone.
MeshData Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides, float detail = 1);
/// `height` includes the round ends.
MeshData Capsule(float radius, float height, int sides);
MeshData Torus(float radius, float tubeRadius, int sides, int tubeSides, float degrees = 360);
/// Faces up.
MeshData Disc(float radius, float holeRadius, int sides);
/// Faces up.
MeshData Plane(Vec2 size);

/// Gives an outline of (x, z) a thickness along y, with the rims of both faces rounded by `bevel`.
MeshData Extrude(std::vector<Corner> outline, float depth, float bevel, float detail = 1);
/// All edges are rounded by `bevel`, the upright ones by `cornerRadius` if that is more.
MeshData Box(Vec3 size, float bevel = 0, float cornerRadius = 0, float detail = 1);

/// One slice across a hull.
struct Section {
    float z = 0;
    Vec2 size{1};
    float y = 0;          ///< Of its middle.
    float roundness = 1;  ///< From 0, nearly a rectangle, to 1, an ellipse.
};

/// A smooth hull through sections in order of z, with `steps` pieces between two of them.
MeshData Loft(std::vector<Section> sections, float bevel, int sides, int steps);

struct TubePoint {
    Vec3 position{0};
    float radius = 0.05f;
};

/// A pipe with round ends, whose bends begin `bend` before each inner point.
MeshData Tube(std::vector<TubePoint> points, float bend, bool closed, int sides, float detail = 1);

/// A smooth lump about 1 across, whose surface strays by the share `roughness`. It has 20 × 4^`splits` triangles.
MeshData Blob(float roughness, int seed, int splits);

}  // namespace Engine::Shapes
