/*
 * Asks the physics world questions, by ray, sphere and box, and compares the answers with geometry
 * worked out by hand. Some tests query right after an object is placed, with no frame between,
 * while others let frames pass first so that a collider can take up a changed mesh, layer or kind.
 * Rays are mostly sent along an axis, so the expected point or distance can be read off the
 * numbers in the scene.
 */
#include "engine/render/mesh_renderer.h"
#include "physics_fixture.h"

using testing::ElementsAre;
using QueryTest = PhysicsTest;

TEST_F(QueryTest, ARayFindsTheNearSideOfEachShapeAtOnceButNotFromWithin) {
    for (const char* collider : {R"({"size": 1})", R"({"radius": 0.5})", R"({"radius": 0.5, "height": 3})"}) {
        SCOPED_TRACE(collider);
        // Scale 2 makes each shape reach 1 from its centre along z and x, so at z = 10 the near
        // side is at 9. The capsule's height of 3 only stretches it along y.
        Object& object = SpawnJson(std::string(R"({"scale": 2, "collider": )") + collider + "}");
        object.SetPosition({0, 0, 10});
        // No frame has run since the object was placed; the query itself must see the new
        // position.
        const auto hit = Physics::Raycast({kZero, kForward});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Near(hit->point, {0, 0, 9}, 0.02f));
        EXPECT_TRUE(Near(hit->normal, -kForward, 0.05f));
        EXPECT_TRUE(Near(hit->collider->ClosestPoint({5, 0, 10}), {1, 0, 10}, 0.01f));
        EXPECT_FALSE(Physics::Raycast({kZero, kForward}, 8.9f));
        EXPECT_FALSE(Physics::Raycast({object.Position(), kForward}));
        // Takes this shape out of the way, or the next one's ray could hit it instead.
        object.Hide();
    }
}

TEST_F(QueryTest, ARayOnAMeshKnowsItsTriangleAndUvAndIgnoresTheBack) {
    SpawnJson(R"({"scale": [2, 1, 4]})").Add<Collider>().SetMesh(Square(), false);
    // The scaled square spans x from -2 to 2 and z from -4 to 4. So u = (1 / 2 + 1) / 2 = 0.75 and
    // v = (-2 / 4 + 1) / 2 = 0.25. With u above v the point lies in the second triangle, 0, 2, 3.
    const auto hit = Physics::Raycast({{1, 3, -2}, -kUp});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->triangle, 1);
    EXPECT_TRUE(Near({hit->uv, hit->distance}, {0.75f, 0.25f, 3}));
    EXPECT_TRUE(Near(hit->normal, kUp));
    EXPECT_FALSE(Physics::Raycast({{1, -3, -2}, kUp}));
}

/// Every corner of each unit cube at `cells`, as a mesh made of cubes has them: shared, and along the cubes' edges.
MeshPtr Cubes(const std::vector<IVec3>& cells) {
    // The indices name a single triangle, so a hull made from the triangles alone would miss most
    // of the corners.
    MeshData cubes{.indices = {0, 1, 2}};
    for (const IVec3 cell : cells) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` pick the near or far end on each axis: 5 is binary 101
            // and gives (1, 0, 1).
            const IVec3 offset(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            cubes.vertices.push_back({.position = Vec3(cell + offset)});
        }
    }
    return std::make_shared<Mesh>(cubes);
}

TEST_F(QueryTest, AConvexMeshOfCubesCollidesAsTheHullOfAllItsCorners) {
    struct Case {
        MeshPtr mesh;
        Ray ray;
        float distance;
    };
    const MeshPtr ell = Cubes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    std::vector<IVec3> block;
    // Counts through a block of 3 by 3 by 3 cells, x fastest: i = 14 gives (2, 1, 1). Corners
    // inside the block and repeated ones are in the mesh as well.
    for (int i = 0; i < 27; ++i) block.emplace_back(i % 3, i / 3 % 3, i / 9);
    const MeshPtr cube = Cubes(block);
    const Vec3 diagonal = Normalized(Vec3(-1, -1, 0));
    for (const auto& [mesh, ray, distance] : {
             // The hull closes the notch with the slope x + y = 3. The diagonal ray from (3, 3)
             // meets it at (1.5, 1.5), a distance of 1.5 * sqrt(2). The ray down at x = 1.5 stops
             // at height 1.5 after 3.5, where the cubes themselves would give 4.
             Case{ell, {{3, 3, 0.5f}, diagonal}, 1.5f * std::sqrt(2.0f)},  // across the notch, to its hull
             Case{ell, {{1.5f, 5, 0.5f}, -kUp}, 3.5f},
             Case{ell, {{0.5f, 5, 0.5f}, -kUp}, 3},
             Case{ell, {{5, 0.5f, 0.5f}, -kRight}, 3},
             Case{cube, {{1.5f, 1.5f, 10}, -kForward}, 7},
             Case{cube, {{10, 10, 10}, Normalized(Vec3(-1))}, 7 * std::sqrt(3.0f)},
         }) {
        SCOPED_TRACE(distance);
        Object& object = Object::Create("cubes");
        object.Add<Collider>().SetMesh(mesh, true);
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 0.05f);
        object.Destroy();
        Frames(1);
    }
}

TEST_F(QueryTest, AMeshColliderFollowsItsRenderersMeshWhenItIsEditedOrReplaced) {
    Object& sheet = Object::Create("sheet");
    MeshPtr shown = Square();
    sheet.Add<MeshRenderer>().mesh = shown;
    // Names no mesh of its own, so the collider takes the one that the renderer shows.
    sheet.Add<Collider>().SetForm({.shape = ColliderShape::Mesh});
    // Gives the height of the surface at x, or -100 on a miss, which no surface here has.
    const auto heightHit = [](float x) {
        const auto hit = Physics::Raycast({{x, 5, 0}, -kUp});
        return hit ? 5 - hit->distance : -100;
    };
    Frames(1);
    EXPECT_NEAR(heightHit(0), 0, 1e-3f);

    MeshData raised = shown->Geometry();
    for (Vertex& vertex : raised.vertices) vertex.position.y = 2;
    // The same Mesh object gets new content, so the collider can't tell the change by comparing
    // pointers.
    shown->Set(raised);
    Frames(1);
    EXPECT_NEAR(heightHit(0), 2, 1e-3f);

    MeshData moved = raised;
    for (Vertex& vertex : moved.vertices) vertex.position.x += 10;
    sheet.Get<MeshRenderer>()->mesh = std::make_shared<Mesh>(moved);
    Frames(1);
    // The new sheet spans x from 9 to 11; a hit at 0 would mean that the old shape is still there.
    EXPECT_EQ(heightHit(0), -100);
    EXPECT_NEAR(heightHit(10), 2, 1e-3f);
}

TEST_F(QueryTest, FiltersChooseByLayerTriggerAndTree) {
    Object& own = SpawnJson(R"({"position": [0, 0, 2], "collider": {}})");
    auto* gate = SpawnJson(R"({"position": [0, 0, 4], "collider": {"trigger": true}})").Get<Collider>();
    auto* wall = SpawnJson(R"({"position": [0, 0, 6], "layer": 3, "collider": {}})").Get<Collider>();
    const Ray ray{kZero, kForward};
    EXPECT_EQ(Physics::Raycast(ray, 9, {.ignore = &own})->collider, gate);
    EXPECT_EQ(Physics::Raycast(ray, 9, {.triggers = false, .ignore = &own})->collider, wall);
    EXPECT_EQ(Physics::Raycast(ray, 9, {.layers = 1u << 3})->collider, wall);
    // The sphere reaches from 4.4 to 5.6, just past the gate's end at 4.5 and the wall's start at
    // 5.5.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 0.6f), ElementsAre(gate, wall));
    // The turn lays the box's long side along z. Without it the box would stay close to z = 7 and
    // miss the wall, which ends at 6.5.
    EXPECT_THAT(Physics::OverlapBox({0, 0, 7}, {2, 0.1f, 0.1f}, FromEuler({0, 90, 0})), ElementsAre(wall));
}

TEST_F(QueryTest, ABodyDrawnBetweenStepsIsFoundWhereTheStepLeftItOrWhereARulePutsIt) {
    Object& ball = SpawnJson(R"({"body": {"gravity": false}, "collider": {"radius": 0.5}})");
    ball.Require<Body>().SetVelocity({0, 0, 30});
    Frames(4);
    const Ray ray{{0, 0, -10}, kForward};
    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    // The ball covers 0.6 in a step of 0.02, so a ray that met the drawn pose would hit clearly
    // further back.
    EXPECT_GT(hit->point.z, ball.Position().z - 0.5f + 0.05f) << "the drawn pose trails the step's";

    ball.SetPosition({0, 0, 20});
    EXPECT_TRUE(Near(Physics::Raycast(ray)->point, {0, 0, 19.5f}, 0.02f));
}

TEST_F(QueryTest, AMovingColliderIsFoundWhereItIsAfterItsLayerOrKindChanges) {
    Object& ball = SpawnJson(R"({"layer": 2, "body": {"gravity": false}, "collider": {"radius": 0.5}})");
    ball.Require<Body>().SetVelocity({0, 0, 30});
    Frames(4);
    ball.layer = 3;
    // The layer is a plain field, so the change is given a frame to be noticed.
    Frames(1);
    const Ray ray{{0, 0, -10}, kForward};
    const auto hit = Physics::Raycast(ray, 100, {.layers = 1u << 3});
    ASSERT_TRUE(hit);
    // The tolerance is one step's travel, 30 * 0.02 = 0.6, as the drawn pose lies behind the
    // simulated one.
    EXPECT_NEAR(hit->point.z, ball.Position().z - 0.5f, 0.6f);
    EXPECT_FALSE(Physics::Raycast(ray, 100, {.layers = 1u << 2}));

    ball.Require<Collider>().SetTrigger(true);
    Frames(4);
    EXPECT_FALSE(Physics::Raycast(ray, 100, {.triggers = false}));
    ASSERT_TRUE(Physics::Raycast(ray));
    EXPECT_NEAR(Physics::Raycast(ray)->point.z, ball.Position().z - 0.5f, 0.6f);
}
