/*
 * Builds meshes from shape descriptions in JSON and checks them by measuring. Shape turns one
 * entry into bare geometry, which is enough for volumes and bounds. The tests of inherited style,
 * shared meshes and error messages spawn whole objects instead, and the far copy is taken from a
 * mesh made by ShapesMesh.
 */
#include "engine/shapes/shapes.h"

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using ShapesTest = EngineTest;

// The builder takes a list, so the single entry is wrapped in brackets.
MeshData Shape(const std::string& entry) {
    return BuildShapes(Data::Parse("[" + entry + "]"));
}

TEST_F(ShapesTest, SolidsAreClosedFaceOutwardAndHoldTheirVolume) {
    // The volumes are those of the ideal solids. The capsule, 4 high in all, is a cylinder of
    // height 2 and two half balls: 6.28 + 4.19 = 10.47. A bevel of 5 on a box of 2 is held to half
    // its size, which leaves a ball of radius 1, or 4.19. The tapered box is a wedge of 0.5,
    // doubled by its mirror image.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [1, 2, 3], "bevel": 0.1, "round": 0.2, "axis": "x"})", 5.9f},
        {R"({"box": 2, "bevel": 5})", 4.19f},
        {R"({"box": 1, "taper": [0, 1], "shear": [0, 0.3], "position": [2, 0, 0], "mirror": "x"})", 1},
        {R"({"sphere": [1, 2, 1]})", 8.38f},
        {R"({"dome": 1, "axis": "z"})", 2.09f},
        {R"({"cylinder": [1, 2], "bevel": 0.1, "axis": "x"})", 6.25f},
        {R"({"cone": [1, 3]})", 3.14f},
        {R"({"capsule": [1, 4]})", 10.47f},
        {R"({"torus": [2, 1], "arc": 180})", 19.74f},
        {R"({"lathe": [[0, 1], [1, 1], [1, 0], [0, 0]]})", 3.14f},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1]], "closed": true, "arc": 90})", 2.36f},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1, "bevel": 0.05})", 3},
        {R"({"loft": [[1, 2, 2], [-1, 2, 2]], "round": 1, "bevel": 0.05})", 6.28f},
        {R"({"tube": [[0, 0, 0], [0, 10, 0], [10, 10, 0]], "radius": 0.5})", 16},
        {R"({"blob": 1, "rough": 0.05, "detail": 2})", 4.19f},
    };
    for (const auto& [entry, expected] : cases) {
        SCOPED_TRACE(entry);
        const MeshData mesh = Shape(entry);
        float volume = 0;
        Vec3 opening(0);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // The winding of a triangle has to agree with its vertex normals; the slack is for
            // triangles with next to no area.
            ASSERT_GE(glm::dot(face, a.normal + b.normal + c.normal), -1e-6f);
            // Each triangle spans a tetrahedron with the origin, and the signed volumes add up to
            // that of the closed solid. Faces wound inward would make the sum negative.
            volume += glm::dot(a.position, face) / 6;
            // The area vectors of a closed surface cancel out, so a hole leaves a remainder.
            opening += face;
        }
        // Flat facets differ a little from the round ideal, hence the eight percent.
        EXPECT_NEAR(volume, expected, expected * 0.08f);
        EXPECT_TRUE(Near(opening, kZero));
    }
}

TEST_F(ShapesTest, ShapesLandWhereTheirDataSays) {
    // Without an axis, an outline's first coordinate runs along z and its depth along x, centred
    // on 0. Mirroring in x and z turns the box at (3, 0, 5) into four, at x ±3 and z ±5, so the
    // bounds reach 4 and 6.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {R"({"box": [2, 4, 6], "bevel": 0.3, "axis": "x"})", {-1, -2, -3}, {1, 2, 3}},
        {R"({"extrude": [[0, 0], [3, 0], [0, 2]], "depth": 2})", {-1, 0, 0}, {1, 2, 3}},
        {R"({"extrude": [[0, 0], [3, 0], [0, 2]], "depth": 2, "axis": "z"})", {0, 0, -1}, {3, 2, 1}},
        {R"({"box": 2, "position": [3, 0, 5], "mirror": "xz"})", {-4, -1, -6}, {4, 1, 6}},
        {R"({"box": 2, "repeat": {"count": 3, "step": [0, 0, 4]}})", {-1, -1, -1}, {1, 1, 9}},
        {R"({"box": 2, "position": [0, 3, 0], "ring": 4, "ringAxis": "x"})", {-1, -4, -4}, {1, 4, 4}},
        {R"({"shapes": [{"box": 2, "position": [0, 0, 1]}], "rotation": [0, 90, 0]})", {0, -1, -1}, {2, 1, 1}},
    };
    for (const auto& [entry, min, max] : cases) {
        const Bounds bounds = Shape(entry).Measure();
        EXPECT_TRUE(Near(bounds.min, min)) << entry;
        EXPECT_TRUE(Near(bounds.max, max)) << entry;
    }
}

TEST_F(ShapesTest, GroupsHandDownTheirStyleAndEqualListsShareAMesh) {
    // The text lacks its opening brace, so that the second object can put a name before the same
    // list.
    const std::string shapes = R"("shapes": [{"color": "red", "tint": false, "shapes": [
        {"plane": 1}, {"plane": 1, "color": "blue", "finish": "glow", "uv": [0.5, 0.25, 0, 0]}]}]})";
    const MeshPtr mesh = SpawnJson("{" + shapes).Require<MeshRenderer>().mesh;
    const Vertex &first = mesh->Geometry().vertices.front(), &last = mesh->Geometry().vertices.back();
    EXPECT_EQ(first.color, Pack(Palette("red")));
    EXPECT_EQ(last.color, Pack(Palette("blue")));
    EXPECT_EQ(last.finish.tint, 0);
    EXPECT_EQ(last.uv, Vec2(0.5f, 0.25f));
    EXPECT_EQ(SpawnJson(R"({"name": "other", )" + shapes).Require<MeshRenderer>().mesh, mesh);
}

TEST_F(ShapesTest, AFarCopyHasFewerSidesNoFineBevelsNorThinPartsAndKeepsItsOutline) {
    // 4.7 across: shown far at 40 pixels, where a pixel is 0.12 and the copy may stray by 0.06.
    const MeshPtr mesh = ShapesMesh(Data::Parse(R"([
        {"box": [4, 1, 2], "bevel": 0.1, "color": "blue"},
        {"cylinder": [0.5, 0.4], "sides": 32, "axis": "x", "position": [0, -0.5, 0.6], "mirror": "z"},
        {"box": [3, 0.04, 0.04], "position": [0, 0.52, 0], "color": "red"}])"));
    const Mesh* far = mesh->FarCopy();
    ASSERT_NE(far, nullptr);
    EXPECT_LT(far->Geometry().indices.size(), mesh->Geometry().indices.size() / 3);
    EXPECT_TRUE(std::ranges::none_of(far->Geometry().vertices,
                                     [](const Vertex& vertex) { return vertex.color == Pack(Palette("red")); }));
    // The red strip reaches up to 0.54 and the blue box to 0.5, so leaving the strip out moves the
    // top by 0.04.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far->LocalBounds().min[axis], mesh->LocalBounds().min[axis], 0.06f) << axis;
        EXPECT_NEAR(far->LocalBounds().max[axis], mesh->LocalBounds().max[axis], 0.06f) << axis;
    }
    // The wheels have fewer sides, yet their edges stray at most 0.06 from the circle.
    std::vector<Vec3> rim;
    for (const Vertex& vertex : far->Geometry().vertices) {
        const Vec3 at = vertex.position;
        // Picks out one wheel of radius 0.5, whose axis runs along x through y -0.5 and z 0.6; its
        // mirror image at z -0.6 is not counted.
        const bool onRim = std::abs(glm::length(Vec2(at.y + 0.5f, at.z - 0.6f)) - 0.5f) < 1e-3f;
        if (std::abs(at.x - 0.2f) < 1e-4f && onRim &&
            std::ranges::none_of(rim, [&](Vec3 seen) { return Near(seen, at); })) {
            rim.push_back(at);
        }
    }
    const auto sides = static_cast<float>(rim.size());
    EXPECT_LT(sides, 32);
    // With n sides, the middle of an edge lies r(1 - cos(pi / n)) inside the circle: 0.067 for six
    // sides and 0.050 for seven, so seven are the fewest allowed. If no rim was found, the result
    // is NaN and the check fails too.
    EXPECT_LE(0.5f * (1 - std::cos(kPi / sides)), 0.06f) << sides;

    // Too few triangles to be worth a copy, and a copy that would spare too few.
    EXPECT_EQ(ShapesMesh(Data::Parse(R"([{"cylinder": [0.5, 1], "sides": 32}])"))->FarCopy(), nullptr);
    EXPECT_EQ(ShapesMesh(Data::Parse(R"([{"box": 1, "repeat": {"count": 20, "step": [1.5, 0, 0]}}])"))->FarCopy(),
              nullptr);
}

TEST_F(ShapesTest, MistakesNameTheObject) {
    // One mistake to an entry: an unknown shape, a misspelt key, two shapes at once, a missing
    // number, an outline of one point, an unknown name to use and a mirror axis that does not
    // exist.
    for (const std::string entry :
         {R"({"cube": 1})", R"({"box": 1, "bevle": 1})", R"({"box": 1, "sphere": 1})", R"({"cylinder": [1]})",
          R"({"extrude": [[0, 0]], "depth": 1})", R"({"use": "nowhere"})", R"({"box": 1, "mirror": "w"})"}) {
        EXPECT_THAT([&] { SpawnJson(R"({"name": "bumper", "shapes": [)" + entry + "]}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("bumper")))
            << entry;
    }
}

}  // namespace
