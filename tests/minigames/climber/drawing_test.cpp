/*
 * Checks a drawn stroke first as bare geometry, without a scene, and then through pointer input on
 * the pad of a running race. The geometry test reads vertices by index, so it depends on the order
 * in which rings are appended. The scene tests follow a stroke from press to release, or to the
 * pad's edge, and measure the wheels it leaves behind.
 */
#include "climber_fixture.h"
#include "minigames/climber/drawing/draw_mesh_helper.h"
#include "minigames/climber/drawing/stroke_mesh.h"

namespace project::climber {

TEST(ClimberStroke, GrowsByARingForEachTenthOfAUnit) {
    StrokeMesh stroke({1, 2, 0});
    EXPECT_FALSE(stroke.Extend({1.09f, 2, 0}));
    EXPECT_FALSE(stroke.HasRings());
    EXPECT_TRUE(stroke.Extend({2, 2, 0}));
    EXPECT_TRUE(stroke.Extend({3, 2, 0}));

    const MeshData& mesh = stroke.Geometry();
    // Each accepted point adds four vertices, and the ring at x = 2 fills 8 to 11. The 96 indices
    // make 32 triangles.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.indices.size(), 96u);
    const Vec3 expected[] = {{1, 2, 0.5f}, {2, 2.25f, 1}, {2, 2.25f, 0}, {2, 1.75f, 0}, {2, 1.75f, 1}};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Near(mesh.vertices[7 + i].position, expected[i]));
    EXPECT_GT(glm::dot(mesh.vertices[9].normal, Vec3(0, 1, -1)), 0) << "the faces look outward";

    stroke.Rebase();
    // Rebase moves the start, (1, 2, 0.5), to the origin, so (2, 2.25, 1) becomes (1, 0.25, 0.5).
    EXPECT_TRUE(Near(mesh.vertices[8].position, {1, 0.25f, 0.5f}));
    // Taken before the corner is rounded: afterwards every vertex must lie as far from this centre
    // as the origin does.
    const Vec3 center = DrawMeshHelper::GetCenterPoint(mesh);
    stroke.RoundStartCorner();
    for (const Vertex& vertex : mesh.vertices)
        EXPECT_NEAR(glm::distance(vertex.position, center), glm::length(center), 1e-4f);
}

TEST_F(ClimberTest, OnlyAStrokeThatMovesStartsTheRaceAndEachOneReshapesAllWheels) {
    auto& play = OpenTrack();
    const float firstReach = Wheels().front()->Reach();
    play.Tap(PadCenter());
    play.Wait(1);
    EXPECT_EQ(Wheels().front()->Reach(), firstReach);
    EXPECT_TRUE(Player().Self().Require<Body>().IsKinematic());
    EXPECT_TRUE(FindObject("handTutorial"));

    for (const float radius : {kLargeWheel, kSmallWheel}) {
        DrawCircle(play, radius);
        play.Wait(0.6f);
        ASSERT_EQ(Wheels().size(), 4u);
        for (const Wheel* wheel : Wheels()) {
            const Object& object = wheel->Self();
            EXPECT_TRUE(Near(DrawMeshHelper::GetCenterPoint(object.Require<MeshRenderer>().mesh->Geometry()), kZero));
            // Measured from 9 units above, so the closest point is on the rim. A radius of 100
            // would give (100 + 25) * 0.0033 = 0.4125.
            const Vec3 rim = object.Require<Collider>().ClosestPoint(object.Position() + kUp * 9.0f);
            EXPECT_NEAR(glm::distance(rim, object.Position()), (radius + 25) * 0.0033f, 0.1f);
        }
    }
    EXPECT_EQ(ServiceLog::Count("BattlePlay"), 1);
    EXPECT_FALSE(FindObject("handTutorial") || FindObject("tutorialText") || FindObject("Drawing"));
}

TEST_F(ClimberTest, AStrokeShowsWhileItIsDrawnAndEndsWhereItLeavesThePad) {
    auto& play = OpenTrack();
    const Vec2 center = PadCenter();
    play.Press(center + Vec2(0, 500));
    play.Move(center, 0.2f);
    EXPECT_FALSE(FindObject("Drawing")) << "it began outside";
    play.Release();

    play.Press(center);
    play.Move(center + Vec2(0, 200), 0.2f);
    ASSERT_TRUE(FindObject("Drawing"));
    // A drag of 200 gives a stroke 2 units high. The tolerance leaves room for a last step below
    // 0.1, which Extend refuses.
    EXPECT_NEAR(FindObject("Drawing")->Require<MeshRenderer>().WorldBounds().Size().y, 2, 0.11f);
    play.Move(center + Vec2(0, 900), 0.4f);
    EXPECT_FALSE(FindObject("Drawing"));
    EXPECT_EQ(ServiceLog::Count("BattlePlay"), 1);
    EXPECT_NEAR(Wheels().front()->Reach(), 0.55f, 0.1f);
}

}  // namespace project::climber
