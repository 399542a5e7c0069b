// Solids made by turning or pushing a flat contour.
#include "engine/shapes/modifiers.h"
#include "engine/shapes/solids.h"

namespace Engine::Shapes {
namespace {

/// Fills a polygon whose x and y go along the first two columns of `frame`. It faces along the third.
void AddFace(MeshData& mesh, const std::vector<Vec2>& polygon, const Mat3& frame, Vec3 origin) {
    // A mesh of its own lets Triangulate's indices count from 0 and lets the projection measure
    // this face alone.
    MeshData face;
    for (const Vec2 point : polygon) face.vertices.push_back({Vec3(point, 0), kForward});
    face.indices = Triangulate(polygon);
    ProjectUv(face, -kForward);
    Mat4 placement(frame);
    placement[3] = Vec4(origin, 1);
    mesh.Append(face, placement);
}

/// How far along the contour each point lies, from 0 to 1.
std::vector<float> Progress(const Contour& contour) {
    std::vector<float> progress{0};
    for (std::size_t i = 1; i < contour.size(); ++i) {
        progress.push_back(progress.back() + glm::distance(contour[i - 1].position, contour[i].position));
    }
    // Keeps a contour whose points all lie in one place from dividing by zero.
    const float length = std::max(progress.back(), 1e-6f);
    for (float& value : progress) value /= length;
    return progress;
}

std::vector<Vec2> Inset(const Contour& contour, float distance) {
    std::vector<Vec2> polygon;
    for (const ContourPoint& point : contour) polygon.push_back(point.Inset(distance));
    return polygon;
}

// Both end points are kept. If they share a place they form a crease or a band without area; if
// they lie apart, the gap becomes a straight wall, as in Capsule.
Contour Joined(Contour first, const Contour& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Steps for a quarter turn, at least 2: 12 sides give 3 and 20 give 5.
int QuarterOf(int sides) {
    return std::max(2, (sides + 1) / 4);
}

}  // namespace

int SidesFor(float radius, float detail) {
    // The clamp comes before `detail`, so a high detail can go beyond 20 sides. A radius of 0.25
    // at detail 1 gives 15, which the next line turns into the even number 16.
    const float sides = std::clamp(30 * std::sqrt(std::abs(radius)), 6.0f, 20.0f) * detail;
    return std::max(4, 2 * static_cast<int>(std::lround(sides / 2)));
}

int SidesWithin(float radius, float tolerance) {
    // Also catches a radius of 0 before the division. The tolerance must be above 0, or the angle
    // below becomes 0 and the count infinite.
    if (tolerance >= radius) return 4;
    // The middle of a side lies radius * (1 - cos(pi / sides)) inside the circle; this solves for
    // the sides at which that equals the tolerance. A radius of 1 and a tolerance of 0.1 give
    // 6.97, rounded up to 8.
    const float sides = kPi / std::acos(1 - tolerance / std::abs(radius));
    return std::max(4, 2 * static_cast<int>(std::ceil(sides / 2)));
}

// Turns the profile around y: its x is the distance from the axis and its y the height. Each
// profile point becomes a row. A full turn still repeats the first column at the end, so that the
// texture can run from 0 to 1.
MeshData Lathe(const Contour& profile, int sides, float degrees) {
    // `sides` counts for a full turn, so 16 sides over 90 degrees make 4 steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(static_cast<float>(sides) * degrees / 360)));
    const auto outward = [degrees](float u) {
        const float angle = Radians((u - 0.5f) * degrees);
        return Vec3(-std::sin(angle), 0, std::cos(angle));
    };
    MeshData mesh;
    const std::vector<float> progress = Progress(profile);
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const ContourPoint& point = profile[row];
        for (int step = 0; step <= steps; ++step) {
            const float u = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 out = outward(u);
            mesh.vertices.push_back({out * point.position.x + kUp * point.position.y,
                                     out * point.normal.x + kUp * point.normal.y, Vec2(u, progress[row])});
        }
    }
    // Has to come before the end faces, whose vertices would otherwise be taken for the end of the
    // grid.
    StitchGrid(mesh, profile.size(), static_cast<std::size_t>(steps) + 1);
    if (degrees < 360) {
        // A partial turn leaves two open ends. The cross products are taken in opposite orders so
        // that both faces look away from the swept body.
        AddFace(mesh, Inset(profile, 0), Mat3(outward(0), kUp, glm::cross(kUp, outward(0))), kZero);
        AddFace(mesh, Inset(profile, 0), Mat3(outward(1), kUp, glm::cross(outward(1), kUp)), kZero);
    }
    return mesh;
}

MeshData Sphere(float radius, int sides) {
    return Lathe(Arc({0, 0}, radius, -90, 90, std::max(3, sides / 2)), sides);
}

MeshData Dome(float radius, int sides) {
    // The base ends where the arc begins but with a normal that points down, which keeps the rim a
    // hard edge.
    const Contour base{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    return Lathe(Joined(base, Arc({0, 0}, radius, 0, 90, QuarterOf(sides))), sides);
}

// The profile starts and ends on the axis, which closes both ends. A top radius of 0 makes a cone.
MeshData Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides, float detail) {
    const float y = height / 2;
    // The profile is only half as wide as the shape, which would make its bevels look bigger than they are.
    const float bevelDetail = detail * 0.7f;
    return Lathe(
        RoundCorners({{{0, -y}}, {{bottomRadius, -y}, bevel}, {{topRadius, y}, bevel}, {{0, y}}}, false, bevelDetail),
        sides);
}

MeshData Capsule(float radius, float height, int sides) {
    // `height` includes the round ends: radius 0.5 and height 2 put the centers at -0.5 and 0.5. A
    // height below twice the radius gives a sphere.
    const float y = std::max(height / 2 - radius, 0.0f);
    const int steps = QuarterOf(sides);
    return Lathe(Joined(Arc({0, -y}, radius, -90, 0, steps), Arc({0, y}, radius, 0, 90, steps)), sides);
}

MeshData Torus(float radius, float tubeRadius, int sides, int tubeSides, float degrees) {
    return Lathe(Arc({radius, 0}, tubeRadius, -180, 180, tubeSides), sides, degrees);
}

MeshData Disc(float radius, float holeRadius, int sides) {
    // The profile runs inward from the outer edge, which puts the outside, on its right, above the
    // disc. Without a hole the inner row is a single place and StitchGrid drops the empty
    // triangles.
    MeshData mesh = Lathe({{{radius, 0}, {0, 1}}, {{holeRadius, 0}, {0, 1}}}, sides);
    ProjectUv(mesh, kUp);
    return mesh;
}

MeshData Plane(Vec2 size) {
    MeshData mesh;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = (uv - 0.5f) * size;
        mesh.vertices.push_back({{point.x, 0, point.y}, kUp, uv});
    }
    StitchGrid(mesh, 2, 2);
    return mesh;
}

MeshData Extrude(std::vector<Corner> outline, float depth, float bevel, float detail) {
    const Contour contour = RoundCorners(std::move(outline), true, detail);
    if (contour.empty()) return {};
    // Beyond half the depth the two rounded edges would overlap.
    bevel = std::min(bevel, depth / 2);
    Bounds bounds;
    for (const ContourPoint& point : contour) bounds.Include(Vec3(point.position, 0));
    const int steps = bevel > 0 ? QuarterSteps(bevel, std::max({bounds.Size().x, bounds.Size().y, depth}), detail) : 0;
    const float y = depth / 2 - bevel;
    // The rim is the section through the edge: x is 0 on the outline and negative further in, y is
    // the height. A depth of 2 with a bevel of 0.25 runs from (-0.25, -1) to (0, -0.75), up to (0,
    // 0.75) and in to (-0.25, 1).
    const Contour rim = bevel > 0
                            ? Joined(Arc({-bevel, -y}, bevel, -90, 0, steps), Arc({-bevel, y}, bevel, 0, 90, steps))
                            : Contour{{{0, -y}}, {{0, y}}};

    MeshData mesh;
    const std::vector<float> around = Progress(contour), across = Progress(rim);
    for (std::size_t row = 0; row < rim.size(); ++row) {
        for (std::size_t column = 0; column < contour.size(); ++column) {
            // Moves the whole outline in by the rim's distance at this height, so the wall's first
            // and last rows end where the faces below begin.
            const Vec2 point = contour[column].Inset(-rim[row].position.x);
            const Vec2 normal = contour[column].normal * rim[row].normal.x;
            mesh.vertices.push_back({{point.x, rim[row].position.y, point.y},
                                     {normal.x, rim[row].normal.y, normal.y},
                                     {around[column], across[row]}});
        }
    }
    StitchGrid(mesh, rim.size(), contour.size());
    for (const Vec3 side : {kUp, -kUp}) {
        AddFace(mesh, Inset(contour, bevel), Mat3(kRight, kForward, side), side * (depth / 2));
    }
    return mesh;
}

MeshData Box(Vec3 size, float bevel, float cornerRadius, float detail) {
    const Vec3 half = size / 2.0f;
    bevel = std::min({bevel, half.x, half.y, half.z});
    // The upright edges are rounded at least as far as the bevel, because Extrude moves the
    // outline in by that much and a smaller radius would turn sharp on the way.
    const float radius = std::max(bevel, cornerRadius);
    std::vector<Corner> outline;
    for (const Vec2 sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        outline.push_back({sign * Vec2(half.x, half.z), radius});
    }
    MeshData mesh = Extrude(std::move(outline), size.y, bevel, detail);
    // A box with sharp edges shows the texture on each side; a rounded one keeps the wrapped
    // coordinates from Extrude.
    if (radius <= 0) ProjectUvOnSides(mesh);
    return mesh;
}

}  // namespace Engine::Shapes
