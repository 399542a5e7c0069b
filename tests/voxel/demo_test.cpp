/*
 * A bomb and a walker with a hammer act on one solid wall of 400 voxels, and the voxel counts show
 * when and how strongly each of them strikes. The scenes are spawned from JSON, and input is
 * posted as events that take effect while the scene runs.
 */
#include "engine/input/input.h"
#include "voxel/demo/tools.h"
#include "voxel/voxel_scene.h"

namespace {

using namespace Shardwork;

class VoxelDemo : public VoxelScene {
protected:
    // The wall is loaded before this body runs, so its JSON cannot name a Demo component; the
    // tests' own JSON can.
    VoxelDemo() { Demo::RegisterDemoComponents(); }

    VoxelObject& wall = Load(Solid(10, 4, 10), R"("destructionType": "PassiveVoxelRemoval", "pivotType": "Center")");
};

TEST_F(VoxelDemo, ABombBreaksVoxelsAndPushesBodiesAfterItsDelay) {
    const Body& crate =
        SpawnJson(R"({"position": [0, 0, -5], "body": {"gravity": false}, "collider": {"size": 1}})").Require<Body>();
    // A Ref can still be asked about the bomb once it has gone off and been destroyed.
    const Ref<Object> bomb = SpawnJson(R"({"position": [0, 0, -3], "Demo.Bomb": {"force": 2, "triggerDelay": 1}})");
    Run(0.9f);
    EXPECT_EQ(wall.GetVoxelCount(), 400);
    Run(0.2f);
    EXPECT_EQ(wall.GetVoxelCount(), 340);
    EXPECT_TRUE(Near(crate.Velocity(), -kForward));
    EXPECT_FALSE(bomb);
}

TEST_F(VoxelDemo, AWalkerStrikesWithTheChosenItemAndWalksOff) {
    Object& scene = SpawnJson(R"({"Demo.SimpleInventory": {}, "children": [
        {"position": [0, -1.5, 0], "collider": {"size": [50, 1, 50]}},
        {"name": "player", "position": [0, 0, -4], "body": {"freezeRotation": "xyz"}, "collider": {"radius": 1},
         "Demo.Movement": {}, "children": [{"name": "head"}]},
        {"camera": {}, "Demo.CameraController": {}, "children": [{"name": "hammer", "Demo.Weapon": {"isHitable": true, "hitRadius": 4}}]},
        {"name": "items", "children": [{"Demo.Item": {"objects": []}}, {"Demo.Item": {"objects": ["hammer"]}}]}]})");
    Input::PostPress({0, 0});
    Run(0.2f);
    EXPECT_EQ(wall.GetVoxelCount(), 400) << "the hammer is not in hand";
    // The first item holds no objects and the second holds the hammer, so one scroll step arms the
    // walker.
    Input::PostScroll(1);
    Run(0.7f);
    EXPECT_EQ(wall.GetVoxelCount(), 280);

    const auto& walker = scene.Require("player").Require<Demo::Movement>();
    Input::PostKey("s", true);
    Run(1);
    EXPECT_LT(walker.FindVelRelativeToLook().y, -5);
    Input::PostKey("space", true);
    Frames(2);
    EXPECT_GT(walker.GetFallSpeed(), 4);
}

}  // namespace
