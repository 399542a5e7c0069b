/*
 * Checks how a keyframed animator poses the named children of a small model. The fixture spawns
 * the model from JSON, and the tests play states or set parameters, run a number of frames and
 * compare the children's poses. Frame counts are picked to land on a peak, a half fade or a middle
 * key.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    // Declared first because `animator` and `head` are initialised from it.
    Object& model =
        SpawnJson(R"({"children": [{"name": "left", "position": [-1, 0, 0]}, {"name": "right"}, {"name": "head"}],
        "animator": {"fade": 0, "states": {
            "idle": {},
            "run": {"joints": {"left": {"bob": [1, 2, 0], "mirror": "right"}, "head": {"rotation": [0, 90, 0]}}},
            "duck": {"extends": "run", "fade": 1, "joints": {"head": {"position": [0, -4, 0]}}},
            "jump": {"length": 0.5, "next": "idle", "joints": {"head": {"position": [[0, 0, 0], [0, 3, 0], [0, 0, 0]]}}}},
          "transitions": [{"to": "jump", "when": "hit"}, {"from": "idle", "to": "run", "when": ["Run", "pace>0.5"]},
                          {"from": "run", "to": "idle", "when": "!Run"}]}})");
    Animator& animator = model.Require<Animator>();
    Object& head = model.Require("head");
};

// A quarter of a second in, the bob peaks: left goes from its rest (-1, 0, 0) by (1, 2, 0) to (0,
// 2, 0), and right, resting at the origin, gets the same with x mirrored.
TEST_F(AnimatorTest, PosesAreRelativeToRestAndReturnToIt) {
    animator.SetBool("Run", true);
    // With "Run" unset, the transition on "!Run" would lead straight back to idle.
    animator.Play("run");
    Frames(15);
    EXPECT_TRUE(Near(model.Require("left").LocalPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(model.Require("right").LocalPosition(), {-1, 2, 0}));
    EXPECT_TRUE(Near(head.Forward(), kRight));

    // The clone is taken in mid-pose, yet idle must bring it to the rest of the model, not to the
    // pose it was copied in.
    Object& clone = model.Clone();
    clone.Require<Animator>().Play("idle");
    Frames(1);
    EXPECT_TRUE(Near(clone.Require("left").LocalPosition(), {-1, 0, 0}));
    EXPECT_TRUE(Near(clone.Require("head").Forward(), kForward));
}

TEST_F(AnimatorTest, AnExtendedStateBlendsInAndReplacesOnlyItsOwnJoints) {
    animator.Play("duck");
    // Half of the one-second fade, so half of the head's -4.
    Frames(30);
    EXPECT_TRUE(Near(head.LocalPosition(), {0, -2, 0}));
    Frames(45);
    // "duck" replaces the head joint whole: the 90-degree turn of "run" is not inherited, while
    // the untouched left joint still bobs.
    EXPECT_TRUE(Near(head.Forward(), kForward));
    EXPECT_TRUE(Near(model.Require("left").LocalPosition(), {0, 2, 0}));
    animator.speed = 0;
    Frames(10);
    EXPECT_TRUE(Near(model.Require("left").LocalPosition(), {0, 2, 0}));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndATriggerIsUsedUp) {
    animator.SetBool("Run", true);
    Frames(1);
    EXPECT_EQ(animator.State(), "idle");
    animator.SetFloat("pace", 1);
    Frames(1);
    EXPECT_EQ(animator.State(), "run");

    animator.SetTrigger("hit");
    Frames(15);
    EXPECT_TRUE(Near(head.LocalPosition(), {0, 3, 0}));
    // 35 frames outlast the jump of 30. It passes to idle and, as both conditions still hold, on
    // to run; a trigger left set would start another jump.
    Frames(20);
    EXPECT_EQ(animator.State(), "run");
    animator.SetBool("Run", false);
    Frames(1);
    EXPECT_EQ(animator.State(), "idle");
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
    EXPECT_THROW(animator.Play("fly"), ContentError);
    // A joint with no such child, a next state that is not there, and a state that extends itself.
    for (const std::string state : {R"({"joints": {"tail": {}}})", R"({"next": "b"})", R"({"extends": "a"})"}) {
        EXPECT_THROW(SpawnJson(R"({"animator": {"states": {"a": )" + state + "}}}"), ContentError) << state;
    }
}

}  // namespace
