// What a player sees of the race's content, checked where it can be measured.

#include "engine/render/mesh_renderer.h"
#include "race/race_test.h"
#include "race/vehicle/rolling_wheel.h"

namespace {

class Look : public RaceTest {
protected:
    /// Starts on one level, wherever the remote list would put it.
    void StartOn(int level) {
        Start("JandorScene", {.settings = fmt::format(R"({{"remote": {{"LevelPrefabIdList": "{}"}}}})", level)});
    }
};

TEST_F(Look, OnOpenWaterTheStartLineRidesTheWater) {
    StartOn(110);
    const Object& level = *GM::Instance().currentLvlPrefab;
    const float surface = WorldBoundsOf(level.Require("scenery")).max.y;
    EXPECT_LT(WorldBoundsOf(level.Require("start")).min.y, surface) << "the start line hovers over the water";
}

/// How broad the tyre at the back of a vehicle is, as one sees it from behind.
float RearTyreWidth(const std::string& vehicle) {
    Object& made = Spawn(vehicle);
    const auto wheels = made.AllInChildren<RollingWheel>();
    const auto rear = std::ranges::min_element(
        wheels, {}, [&](const RollingWheel* wheel) { return made.InverseTransformPoint(wheel->Self().Position()).z; });
    const float width = WorldBoundsOf((*rear)->Self()).Size().x;
    made.Destroy();
    return width;
}

TEST_F(Look, FromBehindABikeShowsAFatterTyreThanAnyCycle) {
    StartOn(101);
    float widestCycle = 0;
    for (const int cycle : {1001, 1002, 1003, 1004, 1005}) {
        widestCycle = std::max(widestCycle, RearTyreWidth(fmt::format("vehicles/cycle_{}", cycle)));
    }
    for (const int bike : {2001, 2002, 2003, 2004}) {
        EXPECT_GE(RearTyreWidth(fmt::format("vehicles/bike_{}", bike)), 2 * widestCycle) << bike;
    }
}

}  // namespace
