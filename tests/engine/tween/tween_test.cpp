/*
 * Runs tweens on one box and compares its state at chosen moments. Run moves the clock by seconds
 * and Frames by sixtieths of a second. Slide is the common step: it is linear along local x, so
 * the expected value is the plain share of the time passed. The later tests cover sequences,
 * turns, jumps and a routine that waits for a tween; the easing curves are checked last, without
 * the fixture.
 */
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return box.LocalPosition().x; }
    Tween Slide(float to, float seconds) { return Tweens::MoveLocalX(box, to, seconds).Ease(Ease::Linear); }

    Object& box = Object::Create("box");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, EasesOutFromTheValueFoundAfterItsDelayAndCompletesOnceOnTime) {
    const Tween tween = Tweens::MoveX(box, 12, 1).Delay(0.5f).OnComplete(&box, count);
    Run(0.25f);
    box.SetPosition({4, 7, 0});
    Run(0.75f);
    // The start is read when the delay ends, so x sets out from 4. Half a second into the tween,
    // the default easing has covered three quarters of the way: 4 + 0.75 * 8 = 10.
    EXPECT_TRUE(Near(box.Position(), {10, 7, 0}));
    // Half a second is left, which is 30 frames, so the tween has to end on the last of them and
    // not before.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(X(), 12);
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, FollowsScaledTimeGoesOnHiddenAndStandsStillHeldOrPaused) {
    const Tween tween = Slide(10, 10);
    Tweens::MoveLocalY(box, 10, 10).Ease(Ease::Linear).Unscaled();
    Tweens::MoveLocalZ(box, 10, 10).Timing(UpdateType::Manual);
    box.Hide();
    Time::SetScale(0.5f);
    Run(2);
    // Two seconds at half speed bring x to 1, while y runs unscaled to 2 and z waits to be
    // advanced by hand.
    EXPECT_TRUE(Near(box.Position(), {1, 2, 0}));
    Time::SetHeld(true);
    Run(1);
    Time::SetHeld(false);
    tween.Pause();
    Run(1);
    tween.Resume();
    Run(2);
    Tweens::Advance(UpdateType::Manual, 10, 10);
    // The held second moved neither x nor y. While x was paused, y went on to 3; the last two
    // seconds brought x to 2 and y to 5.
    EXPECT_TRUE(Near(box.Position(), {2, 5, 10}));
}

TEST_F(TweenTest, EndsWithItsTargetOrOwnerAndSkipsTheCallbackOfAGoneListener) {
    Object& other = Object::Create("other");
    const Tween ofOther = Tweens::Scale(other, 2, 1).OnComplete(&box, count);
    const Tween owned = Tweens::Scale(box, 2, 1).OwnedBy(&other);
    // The target outlives the listener here, so this tween plays to its end and just the callback
    // is dropped.
    Slide(1, 1).OnComplete(&other, count);
    other.Destroy();
    Frames(1);
    EXPECT_FALSE(ofOther.IsActive() || owned.IsActive());
    Run(1);
    EXPECT_EQ(X(), 1);

    Slide(5, 1).OnComplete(&box, count);
    Tweens::KillAll(box);
    Run(1);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, LoopsRestartTurnBackOrAddUp) {
    struct Case {
        LoopType type;
        float inSecondPass, completed;
    };
    // The check falls a quarter into the second pass of a slide by 4: 1 from the start again, 4 -
    // 1 = 3 on the way back, or 4 + 1 = 5 when passes add up. Complete jumps to the end of the
    // pass under way, even though the loops are endless.
    for (const Case c : {Case{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}}) {
        for (const bool inSequence : {false, true}) {
            box.SetPosition(kZero);
            const Tween step = Slide(4, 1).Relative();
            const Tween tween = (inSequence ? Tweens::Sequence(box).Append(step) : step).Loops(-1, c.type);
            Run(1.25f);
            EXPECT_NEAR(X(), c.inSecondPass, 1e-3);
            tween.Complete();
            EXPECT_NEAR(X(), c.completed, 1e-3);
            EXPECT_FALSE(tween.IsActive());
        }
    }
}

TEST_F(TweenTest, NoDurationAppliesAtOnceUnlessDelayed) {
    Slide(3, 0);
    Slide(1, 0).Relative().OnComplete(&box, count);
    Slide(9, 0).Delay(1);
    EXPECT_EQ(X(), 4);
    box.SetPosition(kZero);
    Frames(1);
    // The finished tweens no longer write to the box, so the reset position holds.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 1);
    Run(1);
    EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryPass) {
    const TweenSequence sequence = Tweens::Sequence(box).Append(Slide(2, 1)).Join(Tweens::Scale(box, 3, 0.5f));
    sequence.AppendInterval(1).AppendCallback(&box, count).Append(Slide(6, 1)).Loops(2);
    // A pass lasts three seconds: a slide to 2, a second of waiting, the callback, and a slide to
    // 6. The checks fall at 0.5, 1.75 and 2.5 seconds. The second pass sets out from 0 again and
    // not from 6.
    for (int pass = 0; pass < 2; ++pass) {
        Run(0.5f);
        EXPECT_NEAR(X(), 1, 1e-3);
        EXPECT_TRUE(Near(box.LocalScale(), Vec3(3)));
        Run(1.25f);
        EXPECT_EQ(calls, pass);
        Run(0.75f);
        EXPECT_EQ(calls, pass + 1);
        EXPECT_NEAR(X(), 4, 1e-3);
        Run(0.5f);
    }
    EXPECT_EQ(X(), 6);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, TurnsPassThroughTheExpectedMiddle) {
    struct Case {
        Vec3 from, to, middle;
        RotateMode mode = RotateMode::Shortest;
    };
    const Case cases[] = {
        {{0, 0, 140}, {0, 0, 40}, {0, 0, 90}},
        {{0, 0, 90}, {0, 0, -90}, kZero},
        {{0, 0, -90}, {0, 0, 90}, kZero},
        {{0, 350, 0}, {0, 30, 0}, {0, 10, 0}},
        {{120, 0, 0}, kZero, {60, 0, 0}},
        {kZero, {360, 0, 0}, {180, 0, 0}, RotateMode::Beyond360},
        {{30, 0, 0}, {0, 0, 400}, {30, 0, 200}, RotateMode::OwnAxes},
    };
    for (const Case& c : cases) {
        box.SetEuler(c.from);
        Tweens::Rotate(box, c.to, 1, c.mode).Ease(Ease::Linear).GoTo(0.5f);
        // Compared as rotations, because different angles can describe the same one.
        EXPECT_LT(AngleBetween(box.Rotation(), FromEuler(c.middle)), 0.1f) << "case " << &c - cases;
    }
}

TEST_F(TweenTest, JumpsPeakAtTheirPowerAndWobblesEndWhereTheyBegan) {
    Tweens::Jump(box, {4, 2, 0}, 5, 1, 1);
    Tweens::PunchScale(box, Vec3(0.5f), 1, {.vibrato = 2});
    Tweens::ShakeRotation(box, Vec3(20), 1);
    Run(0.5f);
    // Halfway, the straight path is at height 1, and the jump adds its power of 5.
    EXPECT_TRUE(Near(box.Position(), {2, 6, 0}));
    EXPECT_TRUE(Near(box.LocalScale(), Vec3(1.5f)));
    EXPECT_GT(AngleBetween(box.Rotation(), kNoRotation), 1);
    Run(0.5f);
    EXPECT_TRUE(Near(box.Position(), {4, 2, 0}));
    EXPECT_TRUE(Near(box.LocalScale(), kOne));
    EXPECT_TRUE(Near(box.Euler(), kZero));
}

struct Score : Component {
    Routine CountUp() {
        co_await Tweens::Value(this, points, 100, 1).Ease(Ease::Linear).Finished();
        Tweens::Fade(this, 0, 0);
    }

    int points = 0;
    Color color;
};

TEST_F(TweenTest, ARoutineWaitsForATweenOfAField) {
    Score& score = box.Add<Score>();
    score.Start(score.CountUp());
    Run(0.5f);
    EXPECT_EQ(score.points, 50);
    EXPECT_EQ(score.color.a, 1);
    // Thirty frames finish the count, and one more leaves the routine time to go on to the fade.
    Frames(31);
    EXPECT_EQ(score.color, kWhite.WithAlpha(0));
}

TEST(EaseTest, NamesChooseTheirCurves) {
    const std::pair<const char*, float> atAQuarter[] = {
        {"linear", 0.25f},    {"inQuad", 0.0625f},    {"inOutCubic", 0.0625f}, {"outExpo", 0.8232f},
        {"inBack", -0.0641f}, {"outBounce", 0.4727f}, {"inBounce", 0.0273f},   {"outElastic", 0.9116f}};
    for (const auto& [name, value] : atAQuarter) {
        EXPECT_NEAR(Eased(Data::Parse('"' + std::string(name) + '"').As<Ease>(), 0.25f), value, 1e-3) << name;
    }
    EXPECT_THROW(Data::Parse(R"("wobbly")").As<Ease>(), ContentError);
}

}  // namespace
