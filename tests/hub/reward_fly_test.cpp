/*
 * Steps the engine by hand with Run to see a reward flight or a key pickup before and after it
 * lands. Each icon count gets its own canvas, on which the flying icons are counted as children.
 */
#include "hub/chest_board/key_manager_ui.h"
#include "hub/chest_board/pg_board.h"
#include "hub/components.h"
#include "hub/reward/resource_claim_animation.h"
#include "support/engine_test.h"

namespace {

using Kestrune_Features::ResourceClaimAnimation;

class RewardFly : public EngineTest {};

TEST_F(RewardFly, FliesOneIconMoreThanItsCountAndElevenAtMost) {
    for (const auto& [total, icons] : {std::pair{0, 1}, {3, 4}, {25, 11}}) {
        Object& canvas = Spawn("reward/fly_layer");
        bool done = false;
        ResourceClaimAnimation::SharedManager().PlayResourceClaimAnimation(total, canvas, canvas, canvas,
                                                                           [&] { done = true; });
        // Four icons are looked at after 1.15 s, still on the canvas, and again at 1.25 s, gone
        // and reported done.
        Run(0.05f * static_cast<float>(icons) + 0.95f);
        EXPECT_EQ(canvas.ChildCount(), icons);
        EXPECT_FALSE(done);
        Run(0.1f);
        EXPECT_EQ(canvas.ChildCount(), 0);
        EXPECT_TRUE(done);
    }
}

TEST_F(RewardFly, APickedUpKeyCountsOnceItHasLandedAndNeverPastThree) {
    RegisterHubComponents();
    Spawn("hub/key_bar", &Spawn("reward/fly_layer"));
    SpawnJson(R"({"tag": "Player", "collider": {"radius": 1}, "body": {"kinematic": true}})");
    SpawnJson(R"({"children": [{"at": [0, 0], "CollectableKey": {}, "collider": {"radius": 1, "trigger": true}}]})");
    Run(0.5f);
    EXPECT_TRUE(FindComponents<CollectableKey>().empty());
    // The key object goes before the stored amount changes; the label shows 3 by 1.2 s.
    EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 2);
    Run(0.7f);
    EXPECT_EQ(FindObject("txtKeyCount")->Require<Text>().GetText(), "3");
}

}  // namespace
