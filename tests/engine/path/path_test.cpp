/*
 * Checks paths by distance along them, and the road mesh built on them. The first test asks a path
 * component for points in world space, the second walks bare splines in small steps, and the third
 * changes a path's shape and measures the road that follows. Distances are lengths along the
 * curve, so equal steps must give equal travel.
 */
#include "engine/path/bezier_path.h"
#include "engine/path/road.h"
#include "support/engine_test.h"

namespace {

using PathTest = EngineTest;

TEST_F(PathTest, AnswersInTheWorldAndBeyondItsEnds) {
    // The turn takes forward to right and the scale doubles the length, so the path runs along x
    // from 0 to 10.
    Object& object = SpawnJson(R"({"rotation": [0, 90, 0], "scale": 2, "path": {"points": [[0, 0, 0], [0, 0, 5]]}})");
    const auto& path = object.Require<BezierPath>();
    EXPECT_NEAR(path.Length(), 10, 1e-3f);
    EXPECT_TRUE(Near(path.RotationAt(3) * kForward, kRight));
    EXPECT_TRUE(Near(path.RotationAt(3) * kUp, kUp));

    object.SetPosition({0, 1, 0});
    // On a length of 10, a distance of 13 stops at 10, loops to 3 or turns back to 20 - 13 = 7;
    // looping takes -1 to 9.
    const std::tuple<float, EndOfPath, float> cases[] = {{3, EndOfPath::Stop, 3},  {13, EndOfPath::Stop, 10},
                                                         {-1, EndOfPath::Stop, 0}, {13, EndOfPath::Loop, 3},
                                                         {-1, EndOfPath::Loop, 9}, {13, EndOfPath::Reverse, 7}};
    for (const auto& [distance, end, x] : cases) EXPECT_TRUE(Near(path.PointAt(distance, end), {x, 1, 0})) << distance;
}

TEST_F(PathTest, CurvesKeepAnEvenPaceAndFindTheClosestDistance) {
    for (const float cornerReach : {0.0f, 3.0f}) {
        const Spline path({{{{0, 0, 0}}, {{0, 0, 10}}, {{20, 4, 10}}, {{20, 0, -5}}}, true, cornerReach});
        EXPECT_TRUE(Near(path.At(0).position, path.At(path.Length()).position));
        // Keeps clear of the seam, where distance zero and the full length are the same point and
        // the closest distance could be either.
        for (float distance = 0.5f; distance < path.Length() - 1; distance += 1) {
            const Spline::Sample here = path.At(distance);
            EXPECT_TRUE(Near(path.At(distance + 0.1f).position, here.position + here.direction * 0.1f, 0.005f));
            // No point lies below zero, so the curve must not dip under them on its way up to 4.
            EXPECT_GE(here.position.y, -1e-4f);
            EXPECT_NEAR(path.ClosestDistance(here.position + here.Rotation() * kRight * 0.3f), distance, 0.02f);
        }
    }
}

TEST_F(PathTest, ARoadIsAClosedSlabInChunksThatFollowsItsPath) {
    Object& object = SpawnJson(R"({"path": {"points": [[0, 0, 0], [0, 0, 50]]}, "road": {"width": 6, "thickness": 1,
        "bands": [{"width": 0.2, "colors": ["white", "road"]}, {}, {"width": 0.5, "color": "red"}]}})");
    auto& path = object.Require<BezierPath>();
    const Road& road = object.Require<Road>();
    EXPECT_EQ(BuildRoad(Spline(path.Shape()), road.style).size(), 3u);

    int updates = 0;
    path.updated.Subscribe(&object, [&] { ++updates; });
    path.SetShape({{{{0, 0, 0}}, {{0, 0, 10}}}});
    EXPECT_EQ(updates, 1);
    const MeshData mesh = road.Geometry();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // A face whose plane passes through the origin adds no volume, so a gap there would go
        // unnoticed. The shift moves the mesh off the origin, and leaves the volume of a closed
        // one unchanged.
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position + kOne; };
        // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to that
        // of the slab. Triangles wound the wrong way would subtract.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    // Width 6 by thickness 1 by the new length of 10.
    EXPECT_NEAR(volume, 60, 0.05f);
}

}  // namespace
