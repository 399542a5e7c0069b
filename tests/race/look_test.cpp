// What a player sees of the race's content, checked where it can be measured.

#include "engine/render/mesh_renderer.h"
#include "race/race_test.h"

namespace {

class Look : public RaceTest {
protected:
    /// Starts on one level, wherever the remote list would put it.
    void StartOn(int level) {
        Start("JandorScene", {.settings = fmt::format(R"({{"remote": {{"LevelPrefabIdList": "{}"}}}})", level)});
    }
};

TEST_F(Look, OpenWaterRipplesAndTheStartLineRidesIt) {
    StartOn(110);
    const Object& level = *GM::Instance().currentLvlPrefab;
    const MeshRenderer& sea = level.Require("scenery").Require<MeshRenderer>();
    EXPECT_TRUE(sea.material->texture) << "a flat blue";
    const float surface = WorldBoundsOf(sea.Self()).max.y;
    EXPECT_LT(WorldBoundsOf(level.Require("start")).min.y, surface) << "the start line hovers over the water";
}

}  // namespace
