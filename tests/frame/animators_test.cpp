/*
 * Checks animators configured from JSON by spawning an object, running time and comparing its
 * transform, text colour or mesh with values worked out by hand. The animators start on their own
 * when enabled, so the tests control them through time, by hiding and showing, or by a direct call
 * to start again. The moves are linear, which makes each expected value a simple share of the way.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "frame/animators/transform_animators.h"
#include "frame_test.h"

namespace {

using AnimatorsTest = FrameTest;

TEST_F(AnimatorsTest, AMoverStartsAtItsPhaseEndsItsPassWhenHiddenAndResetsWhenShown) {
    Object& lift = SpawnJson(R"({"position": [1, 0, 0], "Mover": {"PlayOnEnable": true, "FinalPosition": [0, 4, 0],
        "IsRelative": true, "Duration": 2, "StartTime": 0.5, "LoopCount": -1, "LoopType": "yoyo"}})");
    // StartTime is a share of the pass, not seconds: 0.5 of the 4 units is 2, reached before any
    // frame has run.
    EXPECT_TRUE(Near(lift.Position(), {1, 2, 0}));
    Run(1.5f);
    // One second completes the pass at 4, and half a second of the way back takes off 1.
    EXPECT_TRUE(Near(lift.Position(), {1, 3, 0}));
    Run(2);
    // By now the lift is on its way up again, at 1. Hiding moves it on to the end of that pass, at
    // 4, and it stays there.
    lift.Hide();
    Run(1);
    EXPECT_TRUE(Near(lift.Position(), {1, 4, 0}));
    lift.Require<MySDK::Mover>().StartTime = 1;
    lift.Show();
    // Starts from the place it was spawned at, so a relative move does not add up on the 4 units
    // where hiding left it.
    EXPECT_TRUE(Near(lift.Position(), {1, 0, 0}));
}

TEST_F(AnimatorsTest, StartingARotatorAgainCompletesItsTurnAndAddsAnother) {
    Object& dial = SpawnJson(R"({"Rotator": {"PlayOnEnable": true, "FinalLocalRotation": [0, 100, 0]}})");
    Run(0.5f);
    dial.Require<MySDK::Rotator>().StartAnimation();
    // No frame has run since the call, so the unfinished turn is completed by StartAnimation()
    // itself. The new turn then starts from 100.
    EXPECT_TRUE(Near(dial.Euler(), {0, 100, 0}));
    Run(2);
    EXPECT_TRUE(Near(dial.Euler(), {0, 200, 0}));
}

TEST_F(AnimatorsTest, InterfaceAnimatorsMoveBlinkAndScaleThoughTimeStandsStill) {
    // The blinker on the canvas has no text beside it and must not disturb the others.
    Object& screen = SpawnJson(R"({"canvas": {}, "TextBlinker": {"PlayOnEnable": true}, "children": [
        {"text": {}, "rect": {"size": 100, "anchor": "topLeft", "offset": [10, 0]},
         "AnchorMover": {"PlayOnEnable": true, "FinalPosition": [50, -20, 0]},
         "TextBlinker": {"PlayOnEnable": true, "Text": ".", "Initial": "#000000", "Final": "#ff0000"},
         "Scaler": {"PlayOnEnable": true, "SetInitialScaleStart": true, "FinalScale": 2, "UpdateFrameIndependant": true}}]})");
    Object& label = screen.Child(0);
    Time::SetScale(0);
    Run(0.25f);
    // Only the scaler ignores the time scale: a quarter of its way from 0 to 2 is 0.5.
    EXPECT_TRUE(Near(label.LocalScale(), Vec3(0.5f)));
    Time::SetScale(1);
    Run(0.5f);
    // Halfway from (10, 0) to (50, -20). Had the mover also run while time stood still, it would
    // be at three quarters, (40, -15). The same holds for the blinker's red.
    EXPECT_TRUE(Near({label.Require<Rect>().AnchoredPosition(), 0}, {30, -10, 0}));
    EXPECT_NEAR(label.Require<Text>().color.r, 0.5f, 1e-3);
}

TEST_F(AnimatorsTest, SteadySpinnersTurnAtTheirRates) {
    Object& tool = SpawnJson(R"({"Tools.Rotator": {}})");
    Object& simple =
        SpawnJson(R"({"SimpleRotator": {"UpdateType": "fixed", "Speed": 30, "RotationVector": [0, 1, 0]}})");
    Object& plane = SpawnJson(
        R"({"RotatePropeller": {"speedRotate02": 2}, "children": [{"name": "propellerRotate02", "children": [{}]}]})");
    Run(1);
    EXPECT_TRUE(Near(tool.Euler(), {0, 0, 50}, 0.01f));
    EXPECT_TRUE(Near(simple.Euler(), {0, 30, 0}, 0.01f));
    // The part that turns is the child of the named object, and a speed of 2 comes to 100 degrees
    // in a second.
    EXPECT_TRUE(Near(plane.Child(0).Child(0).Euler(), {0, 100, 0}, 0.01f));
}

TEST_F(AnimatorsTest, APannerScrollsACopyOfTheMesh) {
    auto& renderer =
        SpawnJson(R"({"material": {}, "UVPanner": {"AnimationSpeed": 2, "UVPanDirection": [1, 0], "UVScale": 3}})")
            .Require<MeshRenderer>();
    // A second reference to the mesh, to see afterwards that the panner changed a copy and not
    // what other renderers may share.
    const MeshPtr shared = renderer.mesh = std::make_shared<Mesh>(MeshData{.vertices = {{.uv = {1, 1}}}});
    Run(1);
    // The coordinates are scaled first and then moved: 1 * 3 + 2 = 5 along x, and 3 along y, where
    // the direction is 0.
    EXPECT_TRUE(Near({renderer.mesh->Geometry().vertices[0].uv, 0}, {5, 3, 0}));
    EXPECT_EQ(shared->Geometry().vertices[0].uv, Vec2(1));
}

}  // namespace
