/*
 * Checks walkable floor sampling and agent movement on one small scene. The fixture spawns a
 * floor, a wall and a walker, and each test sets destinations and runs frames until the agent
 * should have arrived, turned or stopped.
 */
#include "engine/navigation/navigation.h"

#include "support/engine_test.h"

namespace {

/// A wall across the middle of the floor, with a gap at each end.
class Navigation : public EngineTest {
protected:
    // The floor reaches 15 each way and the wall 8 along x, so each gap is 7 wide before the
    // agent's radius takes its share.
    Object& scene = SpawnJson(R"({"navSurface": {"size": [30, 30], "agentRadius": 1}, "children": [
        {"navObstacle": {"size": [16, 2, 4]}},
        {"name": "walker", "position": [1, 0, -10], "navAgent": {"speed": 6, "acceleration": 40, "angularSpeed": 720}}]})");
    // Must be declared after the scene, as it is looked up there during initialisation.
    NavMeshAgent& agent = scene.Require("walker").Require<NavMeshAgent>();
};

TEST_F(Navigation, SamplesOnlyNearTheWalkableFloor) {
    const NavMesh& mesh = agent.Walkable();
    EXPECT_TRUE(Near(mesh.SamplePosition({5, 0.8f, 8}, 1).value(), {5, 0, 8}));
    EXPECT_FALSE(mesh.SamplePosition({5, 1.2f, 8}, 1));
    // Under the middle of the wall, whose nearest edge is 2 away and so beyond the search distance
    // of 1.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 1));
    EXPECT_FALSE(mesh.SamplePosition({20, 0, 0}, 1));
}

TEST_F(Navigation, AnAgentGoesRoundAnObstacleAndStopsAtItsDestination) {
    agent.SetDestination({1, 0, 10});
    for (int frame = 0; frame < 400; ++frame) {
        Frames(1);
        // The absolute value folds the wall's four corners into one. With the radius it reaches 9
        // and 3, and the limits below allow half a unit of cutting in.
        const Vec3 at = glm::abs(agent.Self().Position());
        ASSERT_TRUE(at.x > 8.5f || at.z > 2.5f) << "inside the wall in frame " << frame;
    }
    EXPECT_TRUE(Near(agent.Self().Position(), {1, 0, 10}, 0.1f));
    EXPECT_TRUE(Near(agent.Velocity(), kZero));
}

TEST_F(Navigation, AnAgentTurnsBackWhenItsDestinationMovesElsewhere) {
    agent.SetDestination({1, 0, 10});
    Run(0.5f);
    agent.SetDestination({-12, 0, -10});
    Run(4);
    EXPECT_TRUE(Near(agent.Self().Position(), {-12, 0, -10}, 0.1f));
}

TEST_F(Navigation, AnAgentFacesItsWayAndBrakesWhenStopped) {
    agent.SetDestination({12, 0, -10});
    Run(0.5f);
    EXPECT_TRUE(Near(agent.Self().Forward(), kRight, 0.05f));
    agent.isStopped = true;
    Run(2);
    // From x = 1, half a second at 6 reaches 4 at the most, which leaves one unit for braking.
    EXPECT_LT(agent.Self().Position().x, 5);
}

}  // namespace
