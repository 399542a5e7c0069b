/*
 * Checks how a camera maps between the world and the screen, and which camera counts as the main
 * one. Screen points carry the depth in front of the camera as z, so a point can be taken to the
 * world and back without loss.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "support/engine_test.h"

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsLeftHandedWithAVerticalFieldOfView) {
    Screen::SetWindow({540, 960}, 160);
    // Turned by 90 degrees about y, the camera looks along +x, so the x of a world point is its
    // depth.
    const auto& camera = SpawnJson(R"({"rotation": [0, 90, 0], "camera": {"fieldOfView": 90}})").Require<Camera>();

    EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 0, 0}), {540, 960, 10}, 0.01f));
    // With 90 degrees from bottom to top, half the view at depth 10 is 10 high, so this point
    // lands on the upper edge.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 10, 0}), {540, 1920, 10}, 0.01f));
    // Right is -z here: 5 / 10 of the half height of 960 is 480, and 540 + 480 = 1020.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 0, -5}), {1020, 960, 10}, 0.01f));
    EXPECT_LT(camera.WorldToScreenPoint({-1, 0, 0}).z, 0);
}

TEST_F(CameraTest, RaysAndWorldPointsLeadBackToTheirScreenPoint) {
    for (const std::string lens : {"{}", R"({"orthographic": 7})", R"({"viewport": [0.1, 0.5, 0.6, 0.4]})"}) {
        const auto& camera = SpawnJson(R"({"position": [3, 9, -4], "rotation": [40, 25, 10], "camera": )" + lens + "}")
                                 .Require<Camera>();
        const Vec3 point{200, 1500, 12};
        const Vec3 world = camera.ScreenToWorldPoint(point);
        const Ray ray = camera.ScreenPointToRay(point);

        EXPECT_TRUE(Near(camera.WorldToScreenPoint(world), point, 0.01f)) << lens;
        // Going along the ray by the distance to the world point must arrive at that point,
        // wherever the lens puts the ray's origin.
        EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, world)), world)) << lens;
    }
}

TEST_F(CameraTest, MainIsTheTaggedOneOrElseTheFirstOnScreen) {
    EXPECT_FALSE(Camera::Main());
    Object& cameras = SpawnJson(R"({"children": [
        {"name": "preview", "camera": {"target": 64, "depth": -5}},
        {"name": "top", "camera": {"depth": 1}},
        {"name": "world", "camera": {}},
        {"name": "tagged", "tag": "MainCamera", "active": false, "camera": {"depth": 2}}]})");
    // The preview has the lowest depth but draws to a target, and \"top\" is listed earlier but
    // has a higher depth than \"world\".
    EXPECT_EQ(Camera::Main()->Self().name, "world");
    cameras.Require("tagged").Show();
    EXPECT_EQ(Camera::Main()->Self().name, "tagged");
    cameras.Destroy();
    Frames(1);
    EXPECT_FALSE(Camera::Main());
}
