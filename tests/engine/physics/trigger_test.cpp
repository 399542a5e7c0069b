/*
 * Checks which overlaps are reported as entering and leaving a trigger, to whom and in what order.
 * A Witness on one or both objects writes down each call as text, and the tests compare the whole
 * list, so an extra or missing call fails as well. Objects are moved with Drag, a little each
 * frame, or placed in one go, and the two are expected to be treated differently.
 */
#include <fmt/core.h>

#include "physics_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using TriggerTest = PhysicsTest;

namespace {

constexpr auto kRacer = R"({"name": "racer", "collider": {"size": 0.1, "trigger": true}, "body": {"kinematic": true}})";

}  // namespace

TEST_F(TriggerTest, NeedsATriggerOnOneSideAndABodyOnOneSide) {
    // `moving` is pasted into the JSON of the object that travels. The last two rows are the
    // silent ones: no trigger on either side, and no body on either side.
    const struct {
        const char* moving;
        bool standingIsTrigger;
        bool told;
    } cases[] = {
        {R"("collider": {"trigger": true}, "body": {"kinematic": true})", true, true},
        {R"("collider": {"trigger": true}, "body": {"kinematic": true})", false, true},
        {R"("collider": {"radius": 0.3}, "body": {"kinematic": true})", true, true},
        {R"("collider": {"radius": 0.3, "height": 1}, "body": {"gravity": false})", true, true},
        {R"("collider": {}, "body": {"kinematic": true})", false, false},
        {R"("collider": {"trigger": true})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moving);
        Object& a = SpawnJson(fmt::format(R"({{"name": "a", "position": [0, 0, -2], {}}})", c.moving));
        Object& b = SpawnJson(fmt::format(R"({{"name": "b", "collider": {{"trigger": {}}}}})", c.standingIsTrigger));
        const auto &first = a.Add<Witness>(), &second = b.Add<Witness>();
        // 4 a second for 60 frames takes it from z = -2 to 2. It starts and ends clear of the
        // other, so each side should hear one enter and one exit.
        Drag(a, kForward * 4.0f, 60);
        using Heard = std::vector<std::string>;
        EXPECT_EQ(first.heard, c.told ? (Heard{"enter b", "exit b"}) : Heard{});
        EXPECT_EQ(second.heard, c.told ? (Heard{"enter a", "exit a"}) : Heard{});
        a.Destroy();
        b.Destroy();
        Frames(1);
    }
}

TEST_F(TriggerTest, AFastRacerOnAMovingParentMissesNoThinTriggerButAJumpCrossesNone) {
    // 50 gates, each 0.01 thick, from z = 1 to 1 + 49 * 0.73 = 36.77.
    SpawnJson(R"({"children": [{"position": [0, 0, 1], "collider": {"size": [2, 2, 0.01], "trigger": true},
        "repeat": {"count": 50, "step": [0, 0, 0.73]}}]})");
    Object& root = Object::Create("root");
    const auto& witness = SpawnJson(kRacer, &root).Add<Witness>();
    Frames(2);
    // Each frame moves the racer by about 0.67, far more than its own size and a gate's together,
    // so looking only at where it stops would miss gates. It ends at 40, past the last one: 50
    // enters and 50 exits.
    Drag(root, kForward * 40.0f, 60);
    EXPECT_EQ(witness.heard.size(), 100u);

    // Goes back over all the gates in a single move, which must count as a jump and report
    // nothing.
    root.SetPosition(kZero);
    Frames(3);
    EXPECT_EQ(witness.heard.size(), 100u);
}

TEST_F(TriggerTest, IsToldToTheBodyOfAChildColliderAndAgainAfterBeingSwitchedOffAndOn) {
    // The bumper reaches down to -0.5 and the spring up to -0.4, so these two overlap. The sensor
    // also overlaps the bumper, but they share a body and nothing is heard of it.
    Object& car = SpawnJson(R"({"body": {"kinematic": true}, "children": [{"name": "bumper", "collider": {}},
        {"name": "sensor", "collider": {"trigger": true}, "position": [0, 0.9, 0]}]})");
    auto& spring =
        SpawnJson(R"({"name": "spring", "position": [0, -0.9, 0], "collider": {"trigger": true}})").Require<Collider>();
    const auto& witness = car.Add<Witness>();
    Frames(5);
    spring.SetEnabled(false);
    Frames(5);
    spring.SetEnabled(true);
    Frames(5);
    // No exit comes between the two: switching a collider off is not reported as leaving it.
    EXPECT_THAT(witness.heard, ElementsAre("enter spring", "enter spring"));
}

TEST_F(TriggerTest, ComesInOrderAndSkipsWhatAnEarlierCallbackTookAway) {
    Object& gates = SpawnJson(R"({"children": [{"name": "g${index}", "collider": {"trigger": true},
        "repeat": {"count": 5, "step": [0.01, 0, 0]}}]})");
    auto& witness = SpawnJson(kRacer).Add<Witness>();
    witness.onEnter = [&](Collider& other) {
        // The callback runs for g2 and g4 too, when the gates it asks for by name have already
        // been taken away.
        if (other.Self().name != "g0") return;
        other.Self().Destroy();
        gates.Require("g1").Hide();
        gates.Require("g3").Destroy();
    };
    Frames(5);
    // All five overlap the racer from the start, so g1 and g3 were due as well when g0's callback
    // removed them.
    EXPECT_THAT(witness.heard, ElementsAre("enter g0", "enter g2", "enter g4"));
}

TEST_F(TriggerTest, FollowsScaleMeshesAndIgnoredLayers) {
    Object& racer = SpawnJson(kRacer);
    const auto& witness = racer.Add<Witness>();
    SpawnJson(R"({"name": "ghost", "layer": 4, "collider": {}})");
    Physics::IgnoreLayerCollision(0, 4);
    SpawnJson(R"({"name": "sheet", "position": [0, -0.4, 0]})").Add<Collider>().SetMesh(Square(), false);
    Frames(3);
    EXPECT_THAT(witness.heard, IsEmpty());
    // At size 0.1 the racer reaches down to -0.05 and misses the sheet at -0.4; ten times larger
    // it reaches -0.5. The ghost overlaps it throughout and must stay silent.
    racer.SetLocalScale(10);
    Frames(3);
    EXPECT_THAT(witness.heard, ElementsAre("enter sheet"));
}
